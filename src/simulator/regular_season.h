#pragma once

#include "league/calendar/week.h"
#include "league/results/distribution.h"
#include "platform/lists.h"
#include "platform/numbers.h"
#include "platform/single_instance.h"
#include "simulator/calculator_store.h"
#include "simulator/distribution_math.h"
#include "simulator/season_plan.h"
#include "simulator/standings.h"
#include "simulator/win_counts.h"

#include <array>
#include <span>
#include <utility>
#include <vector>

namespace tessellor {

/// Turns the teams' weekly distributions into the distribution of each team's regular-season result, and into the
/// head-to-head probabilities of the playoff weeks. It reads and writes `Variables`.
class CalculateRegSeasonResults : public SingleInstance<CalculateRegSeasonResults> {
public:
    /// Starts afresh from the weeks already played, adds the weeks to come, then the playoff weeks.
    void run(bool storeToLeagueDetails);
    /// The same for a what-if. It counts on the league being as it was at the last run, and on the teams' weekly
    /// distributions changing only through `Variables`, which tells which teams they were; what no such team reaches
    /// is taken from the last run.
    void rerunForChangedTeams();

    /// By team ID, the league average included.
    const std::vector<Distribution>& regSeasonDistributions() const { return _regSeasonDistributions; }
    /// The first week that is projected.
    int firstWeek() const { return _firstWeek; }
    /// How many of the best weekly scores earn victory points.
    int vpRanks() const { return _vpRanks; }

private:
    /// A team's season points, which settle equal records where wins decide: what it has scored and the mean and
    /// variance of what it is expected to add.
    using TieBreak = Moments;
    /// A few ways for a team's season points to end, the most first, and their chances.
    struct PointEnds {
        static constexpr int MOST = 12;
        std::array<double, MOST> points{};
        std::array<double, MOST> chances{};
        int count = 0;
        void add(double total, double chance);
    };

    // The three steps of a run, in their order: `projected` once for each `past`.
    void past();
    void projected(bool storeToLeagueDetails);
    void playoffs();

    int teamCount() const { return static_cast<int>(_regSeasonDistributions.size()); }
    int lastPlayedWeek() const;
    /// Whether the team's result has to be worked out afresh rather than taken from the last run.
    bool isRecomputed(int team) const {
        return !holds(_changes.isRecomputed, team) || _changes.isRecomputed[team] != 0;
    }
    /// Notes, for `isRecomputed`, which teams `Variables` says have changed since the last run.
    void noteChangedTeams();
    /// Where points decide, a team's total depends on its own weeks alone, and on the grids that all teams' totals are
    /// added up on: while those come out as in the last run, so does the total of a team that did not change.
    bool isTotalRecomputed(int team) const {
        return _criterion != WinCriterion::FantasyPoints || !_pointSeason.areGridsAsBefore || isRecomputed(team);
    }

    // The weeks played.
    void countPastWins();
    void sumPastPoints();
    void sumPastVictoryPoints();
    void placePastTotals();

    // A week to come, added to a team's season, and the seasons handed on.
    void addToSeason(int week, int team, const Distribution& distribution);
    void publish(bool store);

    // The playoff weeks.
    void playPastPlayoffWeek(int week);
    void playLongRounds();
    void addUpRound(int first, int last, int team, const BinValues& weekGrid);

    // Where points decide (regular_season_points.cpp).
    void startPointSeason();
    BinValues widestPointGrid() const;
    void addPointWeek(int week);
    void endPointSeason();
    void sumPointsToCome(int team, SeasonOutcomes& outcomes);

    // Where wins or victory points decide (regular_season_wins.cpp).
    void playGames(int week, bool store);
    void updateHomeWins(int week, const WeekMatchups& matchups, std::vector<double>& chances);
    void keepWinCounts(int week);
    void addVictoryPoints(int week, bool store);
    void noteVictoryPointValues(int week, const BinTops& tops);
    void noteOpponents(int team, const WeekMatchups& matchups);
    void rankAmongOthers(int team, std::span<const Distribution> scores);
    /// Which of its game's results a team's week is described for.
    enum class GameResult { Either, Lost, Won };
    void describeVictoryPointWeek(int team, const Distribution& score, GameResult result, const BinTops* tops);
    void addExactVictoryPoints(SeasonOutcomes& toCome);
    void startVictoryPointGrids();
    struct VictoryPointGrid;
    void addToGrid(VictoryPointGrid& grid);
    void listGrid(const VictoryPointGrid& grid, SeasonOutcomes& totals) const;
    static void mergeNeighbours(SeasonOutcomes& totals, std::size_t most);

    // The ways for each team's season to end (regular_season_outcomes.cpp).
    void describeOutcomes(int team);
    bool isDescribedAsBefore(int team) const;
    /// Whether neither the team nor any team it still plays has changed since the last run.
    bool arePlayedAsBefore(int team) const;
    void noteTieBreak(int team);
    void describeVictoryPoints(int team);
    double victoryPointsScored(int team) const;
    void noteSharedTotals();
    static PointEnds pointEndsOf(const TieBreak& points);
    static void describeWins(const std::vector<double>& counts, double extraWins, const PointEnds& points,
                             SeasonOutcomes& outcomes);
    /// Half a win for each game that the team tied in the weeks played, which its counts leave out.
    double tiedWins(int team) const;

    // How a team's games still to come bear on its rivals (regular_season_rivals.cpp).
    void noteRivalGames();

    // The last week's games, played out one by one (regular_season_deciding_games.cpp).
    void findDecidingGames();
    void keepCountsBeforeDecidingGames(int week);
    std::pair<PointEnds, PointEnds> decidingWeekPoints(int team, int opponent, const TieBreak& otherWeeks,
                                                       int shares) const;
    std::pair<PointEnds, PointEnds> gamePoints(int week, int team, int opponent, const TieBreak& otherWeeks,
                                               int shares) const;
    int onlyGameOf(int team, int week) const;
    bool describeTwoWeeks(int team, int opponent);
    bool describeLastGameBeforeRest(int team);

    WinCriterion _criterion = WinCriterion::Wins;
    int _firstWeek = 1;
    /// What this run couples, decided as its weeks to come start.
    SeasonPlan _plan;
    int _vpRanks = 0;
    std::vector<Distribution> _regSeasonDistributions;
    std::vector<double> _pastTotals; ///< By team, what the weeks played give it.

    /// What a what-if changed, and whether the run takes from the last one.
    struct Changes {
        /// Set during a run that takes from the last what the changed teams do not reach.
        bool reusesLastRun = false;
        /// Whether the last run finished, so that its results can be taken over.
        bool hasRun = false;
        /// By team, whether its weeks may have changed since the last run: all do when the run takes nothing from it.
        std::vector<char> isRecomputed;
        /// The teams for which it is set, in order.
        std::vector<int> teams;
    };
    Changes _changes;

    /// By team, in one playoff week, what beats its points there (`F6::beaten`); empty while the week is not projected.
    struct Beaten {
        std::vector<Distribution> byTeam;
    };
    /// By playoff week, from the first.
    std::vector<Beaten> _beaten;
    /// A team's points over a round of several weeks: those it scored, and the distribution of those to come, on a
    /// grid of its own.
    struct RoundTotal {
        double scored = 0;
        Distribution points{};
        BinValues values{};
        double chanceToBeat(const RoundTotal& other) const;
    };
    std::vector<RoundTotal> _roundTotals; ///< By team, in the round being worked out.
    SumTables::Table _roundSum{};

    /// By week and matchup, the home team's chance of winning as the last run found it.
    std::vector<std::vector<double>> _homeWins;
    /// By team: over the season where wins decide, over one week where victory points do.
    std::vector<WinCounts> _wins;

    /// Where every victory-point value of a week is a whole number of steps, and a season's wins add up to less than
    /// one, the totals to come are added up exactly in a grid: by the steps of rank points, then by wins, each cell one
    /// total. A week is then a few shifted copies of the grid, and the totals are listed once, after the last week.
    struct VictoryPointGrid {
        std::vector<double> chances;
        std::size_t first = 0; ///< The cells that may hold a chance; those outside hold what they held before.
        std::size_t last = 0;
    };

    /// Where victory points decide, by team, those that it can add in the weeks to come, unrounded, as standings; a
    /// team's in the week being added; and room for their sum.
    struct VictoryPointsToCome {
        /// The most totals handed on from a grid. The places cost in proportion to them; merged neighbours from far out
        /// in the season cost the played seasons no more than 0.002 on the playoffs against 256, and in week 8 of 12
        /// teams agree better.
        static constexpr std::size_t MOST_VALUES = 64;
        /// The most that the lists, where no grid fits, keep from one week to the next.
        static constexpr std::size_t MOST_VALUES_WHILE_ADDING = 256;
        /// What a win adds to a total besides its victory points: little enough that a season's wins stay below the
        /// smallest step of victory points, and a power of two, so that totals add up exactly.
        static constexpr double WIN_SHARE = 1.0 / 1024;
        /// By team, the wins of the weeks played, which settle equal victory points.
        std::vector<double> pastWins;
        std::vector<SeasonOutcomes> toCome;
        /// By team with a last game played out one by one, those should it win that game; `toCome` then holds those
        /// should it lose it.
        std::vector<SeasonOutcomes> toComeIfWon;
        /// The totals, with the victory points and wins of the weeks played, that more than one team can end at, the
        /// fewest first: only there do season points settle anything.
        std::vector<double> sharedTotals;
        /// Room for every team's totals, each with its team.
        std::vector<std::pair<double, int>> allTotals;
        SeasonOutcomes week;
        SeasonOutcomes sums;
        SeasonOutcomes merged;
        /// The week's victory points alone, binned as the pages show them.
        Distribution shownWeek{};
        /// By rank, up to the first that earns nothing, its victory points.
        std::vector<double> rankPoints;
        /// In the week being added, by a team's wins below `shownWins` and its rank, the bin of `shownWeek` that they
        /// fall in.
        std::vector<int> shownBins;
        int shownWins = 0;
        /// By team, in the week being added, by bin, the chance that a score there beats it (`F6::beaten`).
        std::vector<Distribution> beaten;
        /// The teams that the team being described meets that week, each with its number of games against it.
        struct Opponents {
            std::vector<std::pair<int, int>> teams;
            std::vector<char> isOpponent; ///< By team.
            int games = 0;
        };
        Opponents opponents;
        /// By rank and bin of its score, the chance that the team takes that rank among the teams it does not meet.
        std::vector<double> ranksByBin;
        /// By team, the ranks worked out for the bins of its partner too, until the partner reads them.
        std::vector<std::vector<double>> sharedRanks;
        /// Room for the parts of its score that give its wins with the ranks that its opponents take, and for the
        /// chances of its wins with its rank.
        std::vector<Distribution> byOpponents;
        std::vector<double> byWinsAndRank;

        /// The step of the grids; 0 where the values fit none, and the totals are merged as lists.
        double step = 0;
        int stepsPerWin = 0;
        int cellsPerRankStep = 0;     ///< The most wins of the weeks to come, and 1.
        int cellsPerWeekRankStep = 0; ///< The most games of a week, and 1.
        std::vector<int> rankSteps;   ///< By rank, up to the first that earns nothing, its points in steps.
        std::vector<VictoryPointGrid> grids;
        std::vector<VictoryPointGrid> gridsIfWon; ///< As `toComeIfWon`.
        VictoryPointGrid added;
        /// The week being added, by its steps of rank points, then wins.
        std::vector<double> weekCells;
    };
    VictoryPointsToCome _victoryPoints;

    /// Where wins decide, the last run that took nothing from an earlier one is the baseline: a what-if after it counts
    /// the wins of only those teams that one of its games reaches.
    struct WinBaseline {
        bool isTaken = false;
        /// Set during a run that takes from the baseline.
        bool isFollowed = false;
        /// By team, whether its wins are being counted in this run; where not, they are the baseline's.
        std::vector<char> isCounting;
        /// By week and matchup, the home team's chance as the baseline found it.
        std::vector<std::vector<double>> homeWins;
        /// From the week before the first projected one, by week and team, the baseline's counts through the week.
        std::vector<std::vector<WinCounts>> winsThrough;
        /// By team, the baseline's regular-season results.
        std::vector<Distribution> results;
        /// The most numbers of wins that any team's counts hold, which every team's results are binned for.
        int entries = 0;
    };
    WinBaseline _winBaseline;

    /// By team, its season points where wins or victory points decide.
    struct TieBreaks {
        std::vector<TieBreak> points;
        std::vector<PointEnds> ends; ///< The ways for those points to end.
        std::vector<double> scored;  ///< What it scored in the weeks played, which `points` start from.
    };
    TieBreaks _tieBreaks;

    /// By team, the ways its season can end, as finely as this run knows them; for a team in a deciding game, should it
    /// lose that game, and should it win it.
    struct Outcomes {
        std::vector<SeasonOutcomes> byTeam;
        std::vector<SeasonOutcomes> ifWon;
    };
    Outcomes _outcomes;

    /// Where wins or victory points decide, the last week's games that are played out one by one.
    struct DecidingWeek {
        int week = 0; ///< 0 when there are none.
        std::vector<DecidingGame> games;
        std::vector<int> gameOf;                       ///< By team, its game among them, or -1.
        std::vector<std::vector<double>> countsBefore; ///< By team, its win counts before that week.
        std::vector<double> scaledCounts;              ///< Room for counts scaled by a result's chance.
        std::vector<char> isSeen;                      ///< By team, whether a game of the week holds it.
    };
    DecidingWeek _deciding;

    /// By team, its games to come against rivals, as the standings take them into account.
    std::vector<RivalGames> _rivalGames;
    struct RivalScratch {
        std::vector<double> others;
        struct Game {
            int week = 0;
            int index = 0;
        };
        std::vector<std::vector<Game>> gamesOf; ///< By team, its games still to come.
        std::vector<char> isAsBefore;           ///< By team.
    };
    RivalScratch _rivalScratch;

    /// The grids that a points season is added up on, sized at each evaluation to where the teams' totals can lie, and
    /// how each week's total joins the one before.
    struct PointSeasonGrids {
        bool isUsed = false;
        BinValues weekGrid{};                                    ///< The grid of a team's week.
        std::array<BinValues, NFL_WEEKS + 1> totalGrids{};       ///< By week, the grid of the total through it.
        std::array<SumTables::Table, NFL_WEEKS + 1> sumTables{}; ///< By week, how it joins the total before it.
        /// By week, the grids of the total before and through it that its sum table was worked out for, and the grid of
        /// a week they were worked out with.
        std::array<std::pair<BinValues, BinValues>, NFL_WEEKS + 1> sumTableGrids{};
        BinValues sumTableWeekGrid{};
        /// Whether every week added so far had the grids that it had in the last run.
        bool areGridsAsBefore = false;
        /// How one team's weeks to come join, each on a grid of its own.
        SumTables::Table toComeSum{};
    };
    PointSeasonGrids _pointSeason;

    /// By team, the mean and variance of its total through the week added last, and its points in the week being added.
    struct PointTotals {
        std::vector<double> means;
        std::vector<double> variances;
        std::vector<const Distribution*> weekPoints;
    };
    PointTotals _pointTotals;

    /// What the last run of a points season added up, which a what-if takes over for the teams that did not change.
    struct LastPointRun {
        /// By team, the regular-season results.
        std::vector<Distribution> results;
        /// By week and team, the total through the week.
        std::array<std::vector<Distribution>, NFL_WEEKS + 1> totalsThrough;
        /// By week and team, the mean and variance of that total, summed on `momentsWeekGrid`.
        std::array<std::vector<Moments>, NFL_WEEKS + 1> momentsThrough;
        BinValues momentsWeekGrid{};
    };
    LastPointRun _lastPointRun;
};

} // namespace tessellor
