#pragma once

#include "league/results/league_details.h"
#include "platform/single_instance.h"
#include "simulator/distribution_math.h"
#include "simulator/season_places.h"
#include "simulator/standings.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

namespace tessellor {

/// The schedule or the results of a playoff under way do not fit its bracket.
class PlayoffError : public std::runtime_error {
public:
    PlayoffError() : std::runtime_error("playoffError") {}
};

/// Seeds the teams by their regular-season results and walks the bracket to each team's probability to win the league.
/// The bracket is fixed: the winner of a game takes the better of its two slots.
class CalculatePlayoffResults : public SingleInstance<CalculatePlayoffResults> {
public:
    /// Reads `Variables`. The table holds until the next call. Throws `PlayoffError`.
    const PlayoffTable& run();

private:
    using Row = PlayoffTable::value_type;

    /// The slots of one playoff week: the best have byes, and the others play from the outside in.
    struct Round {
        int entrants = 0;
        int games = 0;

        int survivors() const { return entrants - games; }
        int byes() const { return entrants - 2 * games; }
        int opponentOf(int slot) const { return entrants - 1 - (slot - std::max(0, byes())); }
    };

    void resetTable();
    void seed();
    /// What the teams of one division are expected to achieve.
    struct Division {
        int id = 0;
        Distribution teams{};   ///< The expected number of its teams in each bin.
        Distribution leaders{}; ///< The part of them who lead it.
        /// The part of a team's results in each bin with which it leads the division, and with which it takes a
        /// wildcard.
        Distribution leadingPart{};
        Distribution wildcardPart{};
    };

    void gatherOutcomes();
    void seedByPooledResults();
    bool F7(std::span<const Distribution> outcomes);
    void tallyDivisions(std::span<const Distribution> outcomes);
    bool gatherDecidingGames();
    void playOutDecidingGames(int places, std::span<const int> divisions, Row& seeds);
    int indexDivisions();
    void walkBracket();
    void chooseSeedOrder();
    bool wonItsRound(int week, int team) const;
    void listTeamsStillIn(int week, int firstRoundByes);
    bool focusPlayoffScenario(int week, Round round, int firstRoundByes);
    void playWeek(int week, Round round);
    void lookUpChances(int week);
    int teamInEveryMeeting() const;
    void playAround(int certain);
    void pairSlot();
    void playSlot();
    bool hasFiniteChances(int team);
    /// The team's chances against each other team in the week being played; its chance against itself is not a number
    /// to go by.
    const double* chancesOf(int team) const { return _chanceRows[team]; }
    void valueFutureSeason(int week);

    /// How far short of all the meetings a team's chances of the two slots may fall for it to be in every one.
    static constexpr double CERTAIN = 1e-14;

    PlayoffTable _table;
    // Kept between calls, so that an evaluation allocates nothing.
    SeasonPlaces _seasonPlaces;
    void balanceSeeds(int places, std::span<const int> divisions, Row& seeds);
    /// Whether the divisions hold within the turns.
    bool balanceLeaders(int places, std::span<const int> divisions, Row& seeds, int mostTurns);
    bool settleSeeds(int places, int leaderSeeds, std::span<const int> divisions, Row& seeds);
    /// By team, whether its seeds stay as they are, and whether it is in for certain.
    struct Balance {
        std::vector<char> isFixed;
        std::vector<char> isIn;
        /// By division, then leader's seed, the chances of the teams that may move, as they came and as scaled; and
        /// what is left of each division's and each seed's once for those teams.
        std::vector<double> sums;
        std::vector<double> scaled;
        std::vector<double> divisionTargets;
        std::vector<double> seedTargets;
        /// For `settleSeeds`: the logarithms of the factors, as they stand and as tried, the gradient, the step and the
        /// Hessian with the negated gradient beside it; by division, the seeds' factors; by team, its seeds as scaled;
        /// one team's share of each factor; and by team, whether it is held to a whole chance.
        std::vector<double> logs;
        std::vector<double> trial;
        std::vector<double> gradient;
        std::vector<double> step;
        std::vector<double> hessian;
        std::vector<double> factors;
        std::vector<double> cells;
        std::vector<double> shares;
        std::vector<char> isHeld;
    };
    /// How far a division's share of its leaders' seeds may be left from its own.
    static constexpr double LEADS_TOLERANCE = 1e-11;
    /// Turns of that sharing out in each round of the teams' repair, and in the last, which settles the divisions.
    static constexpr int QUICK_LEADS_TURNS = 3;
    /// Turns after which the divisions, where the teams' rounds have settled, are rather shared out by `settleSeeds`.
    static constexpr int FEW_LEADS_TURNS = 50;
    static constexpr int MOST_LEADS_TURNS = 2000;
    Balance _balance;
    std::vector<Division> _divisions;
    std::vector<Distribution> _leading;   ///< By team, its results with which it leads its division.
    std::vector<Distribution> _wildcards; ///< By team, those with which it takes a wildcard.
    F9::Ranks _wildcardRanks;
    std::vector<const SeasonOutcomes*> _outcomes; ///< By real team, the regular season's or those of `_binOutcomes`.
    std::vector<SeasonOutcomes> _binOutcomes;     ///< By real team, from its results' bins.
    std::vector<int> _divisionIDs;
    std::vector<const SeasonOutcomes*> _scenarioIfWon; ///< By team of a game of the last week, should it win.
    std::vector<int> _divisionOf; ///< By team, the index of its division, in `_divisionIDs` or in `_divisions`.
    F9::Ranks _futureRanks;
    std::vector<Standing> _standings;
    /// How the bracket under way was seeded, and whether its first round's games bear that out.
    WinCriterion _seedOrder = WinCriterion::Wins;
    bool _isSeedingKnown = false;
    /// Whether the first playoff week lists more games than its round holds, as where a site plays its consolation
    /// games or its regular weeks on: then the seeds are ours, and the bracket's games those of the schedule between
    /// them.
    bool _isScheduleOverfull = false;
    std::vector<int> _resting;
    std::vector<int> _playing;
    Row _scenario;
    /// The teams in the week being played.
    int _teams = 0;
    // For the week being played, by team, its chances by opponent: where `Variables` holds them for every opponent,
    // there, else copied into `_chances`, those that are not held as NaN. By team, whether they are all finite, empty
    // until that is needed. For the slot being played, by team: its chance of the slot after the week, as far as it
    // has been summed, and its chances of the slot and of the opposite slot before it. Then the teams whose chance of
    // the opposite slot is not 0.
    std::vector<const double*> _chanceRows;
    std::vector<double> _chances;
    std::vector<char> _hasFiniteChances;
    std::vector<double> _slot;
    std::vector<double> _holds;
    std::vector<double> _opposite;
    std::vector<int> _rivals;
    /// By team, its weights in the meetings of the slot and of the opposite slot, as `pairSlot` fits them.
    std::vector<double> _holdWeights;
    std::vector<double> _oppositeWeights;
};

} // namespace tessellor
