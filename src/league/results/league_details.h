#pragma once

#include "league/calendar/week.h"
#include "league/results/distribution.h"
#include "platform/numbers.h"
#include "platform/single_instance.h"

#include <QString>
#include <QStringList>

#include <array>
#include <bitset>
#include <optional>
#include <vector>

namespace tessellor {

/// Probabilities by [row][team][place], for the real teams. The row after the regular season holds the seeding, the
/// following ones the places of the bracket, and the row after the last week the title, as do `NEXT_YEAR_WEEK` and
/// `YEAR_PLUS_TWO_WEEK` for their seasons. A row that does not apply is empty.
using PlayoffTable = std::vector<std::vector<std::vector<double>>>;

/// A player as he stood on a roster when the calculation began.
struct InitPlayerOnRoster {
    InitPlayerOnRoster() { fantasyPoints.fill(NaN); }

    QString playerID;
    /// Projected points by week index; NaN for the weeks already played.
    std::array<double, WEEK_INDEXES> fantasyPoints{};
};

/// The results of the season calculation, as the screens show them.
///
/// The store fills step by step and may be read at any time: a number not stored is NaN, a distribution not stored is
/// null, a list not stored is empty. References and pointers last until the next write.
class LeagueDetails : public SingleInstance<LeagueDetails> {
public:
    static constexpr auto moduleID = "LD";

    void clear();

    // A team's week.

    /// Expected points of a lineup slot. The current week has only the adjusted value.
    double getFantasyPoints(int team, Week week, int slot, bool accuracyAdjusted) const;
    void setFantasyPoints(int team, Week week, int slot, bool accuracyAdjusted, double points);
    /// The mean of the team's total distribution.
    double getTeamFantasyPoints(int team, Week week) const;
    void setTeamFantasyPoints(int team, Week week, double points);

    /// The recommended starters in slot order; an empty ID where nobody fills the slot.
    const QStringList& getStartingLineup(Week week, int team) const;
    void setStartingLineup(Week week, int team, QStringList playerIDs);
    /// The projected points of those starters; 0 while no team has any for the week.
    double getBasicTeamFantasyPoints(Week week, int team) const;
    void setBasicTeamFantasyPoints(Week week, int team, double points);

    const Distribution* getTeamTotalDists(int team, Week week) const;
    void setTeamTotalDists(int team, Week week, const Distribution& distribution);
    /// A slot's distribution as it enters the team total.
    const Distribution* getAccuracyStarterDists(int team, Week week, int slot) const;
    void setAccuracyStarterDists(int team, Week week, int slot, const Distribution& distribution);
    /// The same before the noise of projection accuracy is added; the current week has none.
    const Distribution* getFinalStarterDists(int team, Week week, int slot) const;
    void setFinalStarterDists(int team, Week week, int slot, const Distribution& distribution);
    /// A slot's starter at once: on game day, and before the game-day error where `final` is given.
    void setStarter(int team, Week week, int slot, const Distribution& adjusted, double adjustedPoints,
                    const Distribution* final = nullptr, double points = NaN);

    // The regular season.

    /// A week's match-up list is laid out in rounds of this many positions, in which no team plays twice.
    static int matchupsPerRound();
    /// Which of its teams' games of the week the match-up at this position of the week's list is.
    static int gameOfMatchup(int position);
    double getWinProb(int team, Week week, int game) const;
    void setWinProb(int team, Week week, int game, double probability);
    /// For the first meeting of the two in that week; the team's first game if they do not meet.
    double getWinProbByMatchup(int team, int opponent, Week week) const;

    double getTeamVictoryPoints(int team, Week week) const;
    void setTeamVictoryPoints(int team, Week week, double points);
    const Distribution* getVictoryPointDists(int team, Week week) const;
    void setVictoryPointDists(int team, Week week, const Distribution& distribution);
    bool hasVictoryPointDists(int team) const;

    /// The team's regular-season result in whatever decides the standings: wins, points or victory points.
    const Distribution* getWinDistribution(int team) const;
    void setWinDistribution(int team, const Distribution& distribution);
    const std::optional<BinValues>& getWinBinValues() const { return _winBinValues; }
    void setWinBinValues(const BinValues& values) { _winBinValues = values; }
    const std::optional<BinValues>& getVictoryPointBinValues() const { return _victoryPointBinValues; }
    void setVictoryPointBinValues(const BinValues& values) { _victoryPointBinValues = values; }

    // Totals of the regular season: the weeks played as they went, the others as expected.
    double getTotalWins(int team) const;
    double getTotalFantasyPoints(int team) const;
    double getTotalVictoryPoints(int team) const;

    // The playoffs.

    static Week seedingRow();
    static Week championshipRow();
    const PlayoffTable& PlayoffProjections() const { return _playoffProjections; }
    void setPlayoffProjections(PlayoffTable table);
    double getPlayoffProjection(Week row, int team, int place) const;
    /// Each real team's probability to win the league.
    std::vector<double> getLastResult() const;

    // The rosters when the calculation began.

    const std::vector<InitPlayerOnRoster>& getInitRoster(int team) const;
    void setInitPlayerOnRoster(int team, int index, InitPlayerOnRoster player);
    void clearInitRoster();
    void clearInitRoster(int team);

    // Soundness and charts.

    /// Whether every real team has a title probability and these sum to 1.
    bool check() const;
    /// After a failed `check`: reports the earliest result that is unsound, as one error. Always false.
    bool diagnostic() const;

    /// Builds chart number `index` of an area ("HOME", "SB", "RS" or "PO") and hands it to `IUtility::reportProbDist`.
    /// In "SB" the index is a lineup slot, and `playerID` the player to show in it.
    void populateProbe(const QString& area, int index, int team, Week week, const QString& playerID = {}) const;

private:
    struct SlotResults {
        double points = NaN;
        double adjustedPoints = NaN;
        std::optional<Distribution> distribution;
        std::optional<Distribution> adjustedDistribution;
    };
    struct WeekResults {
        double points = NaN;
        double basicPoints = NaN;
        double victoryPoints = NaN;
        std::optional<Distribution> distribution;
        std::optional<Distribution> victoryPointDistribution;
        std::vector<SlotResults> lineupSlots;
        std::vector<double> winProbs;
        QStringList lineup;
    };
    struct TeamResults {
        std::array<WeekResults, WEEK_INDEXES> weeks;
        std::optional<Distribution> winDistribution;
        std::vector<InitPlayerOnRoster> roster;
    };

    // Reading gives an empty record for what was never stored; writing makes it.
    const TeamResults& read(int team) const;
    const WeekResults& read(int team, Week week) const;
    const SlotResults& read(int team, Week week, int slot) const;
    TeamResults& write(int team);
    WeekResults& write(int team, Week week);
    SlotResults& write(int team, Week week, int slot);

    std::vector<TeamResults> _teams;
    std::bitset<WEEK_INDEXES> _weeksWithBasicPoints;
    std::optional<BinValues> _winBinValues;
    std::optional<BinValues> _victoryPointBinValues;
    PlayoffTable _playoffProjections;
};

} // namespace tessellor
