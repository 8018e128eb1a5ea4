#pragma once

#include "league/results/distribution.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tessellor {

/// One way in which a team's regular season can end: the standing that it then holds, compared with the other teams'
/// as numbers, higher being better, and its probability.
struct SeasonOutcome {
    double standing = 0;
    double probability = 0;
};

/// A team's ways to end the season, the best standing first, each standing once.
using SeasonOutcomes = std::vector<SeasonOutcome>;

/// A game of the last regular week between two teams that play no other that week: its outcome moves both teams'
/// standings at once, so the seeds are worked out for each way that these games can go.
struct DecidingGame {
    int home = 0;
    int away = 0;
    double homeWins = 0;
};

/// A team's games still to come that are not played out one by one, as they bear on the rivals it plays: a team that
/// ends with many wins has mostly won them, and those rivals have lost them.
struct RivalGames {
    struct Rival {
        int team = 0;
        std::size_t first = 0; ///< Where its entries start in `shifts`.
    };
    std::vector<Rival> rivals;
    /// How many numbers of wins the team's outcomes are described from, from 0: in its outcomes should it win its
    /// deciding game, one win more.
    int counts = 0;
    /// The wins that its outcomes add to the counts: half a win for each game that it tied.
    double extraWins = 0;
    /// By rival, then number of wins: how many of their games the team then won, less how many their chances give.
    std::vector<double> shifts;
};

/// The outcomes of a distribution whose bins are the standings themselves, the highest bin best.
void outcomesOfBins(const Distribution& distribution, SeasonOutcomes& outcomes);

/// Orders outcomes as `SeasonOutcomes` holds them: the best standing first, each once, with the chances of all that
/// held it.
void mergeEqualStandings(SeasonOutcomes& outcomes);

/// The chance of each place in the final standings, worked out from the teams' outcomes as from independent teams:
/// for each outcome of a team, every other team finishes above it with its own probability, so its place is the number
/// of teams above it, and teams that end level are put in an order drawn by lot. Nothing is pooled, so the chances of
/// every place add up to 1 over the teams, a team that no outcome can bring above its rivals gets exactly 0 and twelve
/// equal teams 1/12 each.
///
/// The two teams of a game still to be played are not independent: one of them wins it. Given each team's outcomes
/// should it win and should it lose, the pair counts as one, ending with none, one or both of its teams above in the
/// two ways that its game can go.
///
/// All the teams' outcomes are walked through once, from the best standing down. Each one passed raises the chance
/// that its team ends above what is still to come, and each is placed against the chances of that moment.
class SeasonPlaces {
public:
    /// By [team][place].
    using Places = std::vector<std::vector<double>>;

    /// The first `places` places. `divisionOf` gives each team's division by index from 0, or is empty when the league
    /// has none: then the leaders of the divisions, the best first, take the first places and the best of the others
    /// the places after them.
    void run(int places, std::span<const SeasonOutcomes* const> teams, std::span<const int> divisionOf, Places& result);
    /// The same with `games` still to be played: `teams` gives the outcomes of each of their teams should it lose,
    /// and `ifWon`, by team, those should it win.
    void run(int places, std::span<const SeasonOutcomes* const> teams, std::span<const SeasonOutcomes* const> ifWon,
             std::span<const DecidingGame> games, std::span<const int> divisionOf, Places& result);
    /// By team, its games still to come against rivals, for the runs that follow; empty for none. Each outcome of a
    /// team is then placed against its rivals' seasons as that outcome leaves them.
    void conditionOn(std::span<const RivalGames> rivals);
    /// Whether the last run placed some team's outcomes against its rivals' seasons as they leave them.
    bool isCoupled() const { return _isCoupled; }

private:
    static constexpr int MOST_PLACES = 32;

    /// A point of a rule that integrates over a team's lot, drawn evenly from [0, 1].
    struct Node {
        double lot = 0;
        double weight = 0;
    };
    /// The Gauss-Legendre rule of `count` points, worked out once.
    const std::vector<Node>& nodes(int count);

    /// Teams that count together: on their own, or the two of a game. Each division has its own, and a league without
    /// divisions one for all its teams.
    struct Group {
        std::vector<int> teams;
        std::vector<int> singles; ///< Its teams that play no game still to come.
        std::vector<int> games;   ///< Its games still to come, by index.
        double noneAbove = 1;     ///< The chance that none of its teams ends above.
        /// By count of its teams above but the one that leads it, the first `_wildcards`.
        std::array<double, MOST_PLACES + 1> notLeading{};
        int certain = 0; ///< Its teams above for certain, kept for divisions.
    };

    /// Beyond so many, the counts of the divisions are not held jointly.
    static constexpr int MOST_JOINT_STATES = 4096;
    /// As many as such states can hold, each division counting at least 0 and 1.
    static constexpr std::size_t MOST_JOINT_DIVISIONS = 12;
    static bool isJointlyCheaper(int places, int divisions, int teams, long across);
    /// The games between divisions, if any, counted jointly.
    void placeGiven(int places, std::span<const SeasonOutcomes* const> teams,
                    std::span<const SeasonOutcomes* const> ifWon, std::span<const DecidingGame> games,
                    std::span<const int> divisionOf, Places& result);
    void start(int places, std::span<const int> divisionOf, Places& result);
    /// Whether the divisions, mates, rivals and seats are laid out for these divisions and the games of this run.
    bool isLaidOut(std::span<const int> divisionOf) const;
    void layOut(std::span<const int> divisionOf);
    void group(Group& group, int team);
    /// `N` is the size of the arrays that hold the counts of teams above: as many as the places, or, by division, as
    /// the leaders' seeds and one more than the wildcards.
    template <int N>
    void walkFitted(Places& result);
    /// `Rivals` is -1, or, where the league has divisions and no game is still to come, as for `placeAmong`: then an
    /// outcome that no other list's is level with is placed by `placeQuiet`.
    template <int N, int Rivals>
    void walk(Places& result);
    /// An outcome of a list, as the walk comes to it.
    struct Step {
        const SeasonOutcome* outcome = nullptr;
        int list = 0;
        std::uint16_t index = 0; ///< In its list.
        bool isLast = false;     ///< Whether it is the list's last.
        double standing() const { return outcome->standing; }
        double probability() const { return outcome->probability; }
    };
    /// Every outcome of the lists, by standing, the best first, in `_steps`: level ones in the order of their lists,
    /// and of their places in them.
    void order();
    /// The same from the order of the last call, where the lists are as long as then: the standings of one move seldom
    /// pass each other, so that the order is nearly right already. False where it cannot start from there.
    bool reorder();
    /// Places an outcome that no other list's is level with, and passes it.
    template <int N>
    void placeAlone(const Step& step, Places& result);
    /// The same where the league has divisions and no game is still to come.
    template <int N, int Rivals>
    void placeQuiet(const Step& step);
    /// Counts an outcome as above from now on; `HasGames` is false where no game is still to come.
    template <bool HasGames = true>
    void pass(const Step& step);
    /// Places the outcomes of `_level` against `_chances`, the teams level with each drawn by lot.
    template <int N>
    void placeLevel(Places& result);
    /// The same at one point of the lot where no rival moves a chance and no game crosses divisions: the counts of the
    /// others of each group, which the lot leaves as they are, are worked out once by `startLevelInGroups`.
    template <int N>
    void startLevelInGroups();
    template <int N>
    void placeLevelInGroups(double weight);
    /// Adds a team without a game, or a game's two teams, to the counts.
    template <int N>
    void addFactorTo(std::array<double, N>& counts, int factor) const;
    /// Marks a team whose outcomes are all passed as above for certain.
    void updateCertainty(int team);
    template <int N>
    void refresh(Group& group);
    /// The same with the counts of all its teams above given.
    template <int N>
    void refresh(Group& group, const std::array<double, N>& counts);
    /// Refreshes once each division with a team of `_level`.
    template <int N>
    void refreshLevelDivisions();
    bool isOutOfReach(int team) const;
    /// Adds the chances of each place of the outcome of `list` being placed, against `_chances`, times `weight`, to
    /// `placed`.
    template <int N>
    void place(int list, double weight, double* placed);
    void startJointly();
    void placeJointly(int list, double weight, double* placed);
    /// So many states at most of two divisions are worked out anew for an outcome by `placeDensely`.
    static constexpr std::size_t MOST_DENSE_STATES = 64;
    void placeDensely(int list, double weight, double* placed);
    /// So many divisions at most are placed by `placeLeadersJointly`.
    static constexpr int MOST_LEADER_DIVISIONS = 6;
    void placeLeadersJointly(int list, double weight, double* placed) const;
    void addJointly(std::size_t added, int division, double chance);
    /// By whether the game's home team and its away team end above, the chance of each.
    using Both = std::array<std::array<double, 2>, 2>;
    Both bothAbove(int game) const;
    void addPairJointly(std::size_t added, int homeDivision, int awayDivision, const Both& both);
    template <typename Add>
    void addToCounts(std::size_t added, const Add& add);
    /// The counts of the group's teams above but `team` and the other team of its game, which comes in on its own.
    template <int N>
    std::array<double, N> countsWithout(const Group& group, int team, int list) const;
    template <int N>
    void placeByDivision(int team, const std::array<double, N>& mates, double weight, double* placed) const;
    /// The same against the team's `rivals`: `Rivals` other divisions, each of which seeds its leader, or, where it is
    /// 0, as many as there are and the leaders' seeds as they come.
    template <int N, int Rivals>
    void placeAmong(const Group* const* rivals, const std::array<double, N>& mates, double weight,
                    double* placed) const;
    /// A position in a list's outcomes, and the chance of those before it.
    struct Cursor {
        std::size_t next = 0;
        double above = 0;
    };
    double aboveAt(std::vector<Cursor>& cursors, int list, double standing) const;
    template <int N>
    void shiftRivals(const Step& step);
    /// Moves the chances of the rivals of the outcome's team as that outcome leaves them; gives the divisions moved.
    unsigned shiftWithGames(const Step& step);
    /// The same where no game is still to come.
    unsigned shiftQuietly(const Step& step);
    template <int N>
    void unshiftRivals();

    /// What `Rivals` is for this league: 0 beyond four divisions, or where some division seeds no leader.
    int knownRivals() const { return _leaderSeeds == _divisionCount && _divisionCount <= 4 ? _divisionCount - 1 : 0; }

    /// The team whose outcomes `list` holds, and whether they are those should it win.
    int teamOf(int list) const { return isWon(list) ? list - _teamCount : list; }
    bool isWon(int list) const { return list >= _teamCount; }
    /// The chance of the game's way that the list's outcomes take, or 1 for a team without a game.
    double chanceOfWay(int list) const;
    /// The list of the other team of the list's game, in the way that its outcomes take.
    int partnerList(int list) const;

    std::span<const RivalGames> _rivalGames;
    bool _isCoupled = false;      ///< Whether some team has rivals in this run.
    bool _areRivalsMates = false; ///< Whether, where there are divisions, every team's rivals are of its own division.
    /// By list, where the chance of ending above a standing a win higher, and a win lower, has been read up to.
    mutable std::vector<Cursor> _beyondAbove;
    mutable std::vector<Cursor> _beyondBelow;
    /// The lists whose chances the outcome being placed moved, with those they had, and their divisions.
    std::vector<std::pair<int, double>> _shifted;
    unsigned _shiftedDivisions = 0;

    int _places = 0;
    int _leaderSeeds = 0;
    int _wildcards = 0;
    int _teamCount = 0;
    /// The teams' outcomes should they lose, or whatever their game, then should they win, absent for those without.
    std::vector<const SeasonOutcomes*> _lists;
    std::span<const DecidingGame> _games;
    std::vector<int> _gameOf; ///< By team, the index of its game still to come, or -1.
    std::span<const int> _divisionOf;
    std::vector<Group> _divisions; ///< The first `_divisionCount` hold teams.
    /// By division, the others in their order, each after the last division's.
    std::vector<const Group*> _rivals;
    /// By team, where there are divisions, the others of its division that play no game still to come, each team's
    /// after the last team's.
    std::vector<int> _mates;
    /// All that placing a team reads of the layout, by team, laid out where there are divisions.
    struct Seat {
        Group* division = nullptr;
        std::span<const int> mates;
        const Group* const* rivals = nullptr; ///< Its division's in `_rivals`.
        double* row = nullptr;                ///< Its places in the result.
    };
    std::vector<Seat> _seats;
    // What the layout was last made for: the teams, their divisions and games, and each game's home team.
    int _laidOutTeams = -1;
    std::vector<int> _laidOutDivisionOf;
    std::vector<int> _laidOutGameOf;
    std::vector<int> _laidOutHomes;
    int _divisionCount = 0;
    Group _league;          ///< All the teams, where there are no divisions.
    int _certain = 0;       ///< Teams above for certain.
    int _certainOthers = 0; ///< By division, its teams above for certain but one, added up.
    std::vector<char> _isCertain;
    // By list.
    std::vector<double> _above;   ///< The chance that it ends above the standing being placed, 1 once all are passed.
    std::vector<double> _chances; ///< The same, with the lists level with the one being placed drawn by lot.
    std::vector<Step> _steps;     ///< All the lists' outcomes, the best standing first.
    std::vector<std::size_t> _orderedSizes;         ///< By list, its length when `_steps` was last ordered.
    std::vector<const SeasonOutcome*> _orderedData; ///< By list, where its outcomes were then.
    std::vector<Step> _merged;                      ///< Room for merging them.
    std::vector<std::size_t> _runEnds;              ///< Where each run of `_steps` ends, as they are merged.
    std::span<const Step> _level;                   ///< In `_steps`, the outcomes at the standing being placed.
    std::vector<double> _placedLevel;               ///< By outcome of `_level`, then place.
    // The teams and games of `_level`, those of each group together, and by team or game whether it is one of them; by
    // outcome of `_level`, the index of its own. By group with one of them, where they are; then by group the counts of
    // all its others, where there are divisions those of its rivals' leaders and of their teams above but the leaders,
    // and by team or game of `_level` the counts of those of its group before it and of all but it.
    std::vector<int> _levelFactors;
    std::vector<char> _isLevelFactor;
    std::vector<int> _levelFactorOf;
    std::vector<int> _levelGroupOf; ///< By outcome of `_level`, the index of its group in `_levelGroups`.
    struct LevelGroup {
        Group* group = nullptr;
        const Group* const* rivals = nullptr; ///< Where there are divisions, its division's in `_rivals`.
        std::size_t first = 0;
        std::size_t end = 0;
    };
    std::vector<LevelGroup> _levelGroups;
    std::vector<double> _levelCounts;
    std::vector<std::vector<Node>> _nodes; ///< By number of points.
    // Where games cross divisions: the chances of the counts of all divisions, by state, and the stride of each.
    bool _isJoint = false;
    std::size_t _jointStates = 0;
    /// A team of the division `home`, above with the chance `both[1][0]`, where `away` is -1, or a game's two teams.
    struct JointAddition {
        int factor = 0; ///< The team, or the game after the teams.
        int home = 0;
        int away = -1;
        Both both{};
        std::array<double, 4> inputs{}; ///< What `both` was worked out from.
    };
    int factorOf(int team) const;
    std::array<double, 4> inputsOf(int factor) const;
    void markChanges();
    std::vector<int> _factors; ///< The teams without a game, then the games.
    bool _isDense = false;     ///< Whether each outcome's counts are worked out by `placeDensely`.
    /// The teams and games added to the counts for the outcome last placed, in their order.
    std::vector<JointAddition> _added;
    std::vector<char> _isAdded; ///< By team or game, whether `_added` holds it.
    void addFactor(int factor);
    /// By team or game, whether the outcome being placed moved its chances; and those it moved.
    std::vector<char> _isShiftedFactor;
    std::vector<int> _shiftedFactors;
    /// The step being placed; by step, the next of its team or game; by team or game, its first step from now on.
    std::size_t _now = 0;
    std::vector<std::size_t> _nextChange;
    std::vector<std::size_t> _changeAt;
    /// The counts before each of `_added` and after the last, `_jointStates` each; beside them, the states that hold a
    /// chance, in the order in which they first received one, and how many. No other state is read.
    std::vector<double> _joint;
    std::vector<std::uint16_t> _held;
    std::vector<std::size_t> _heldCount;
    /// By state, the last addition in which it received a chance.
    std::vector<std::uint32_t> _stamp;
    std::uint32_t _stampNow = 0;
    /// By division, then state: the state with one more of the division's teams above, where the count is below the
    /// cap, or the same state at the cap.
    std::vector<std::uint16_t> _movedUp;
    /// By division of the team placed, then state: the place that the state leaves it, or the number of places for
    /// none.
    std::vector<std::uint8_t> _placeOf;
    /// The divisions, wildcards and leaders' seeds that the states were last laid out for.
    std::array<int, 3> _jointShape{};
    // The ways of the games between divisions, where they are played out in turn.
    std::vector<DecidingGame> _within;
    std::vector<DecidingGame> _across;
    // Where the states are worked out densely: the games between divisions, what each brings, and the states, twice.
    std::vector<DecidingGame> _denseAcross;
    std::vector<Both> _acrossBoth;
    std::vector<double> _dense;
    std::vector<const SeasonOutcomes*> _wayLists;
    std::vector<const SeasonOutcomes*> _wayIfWon;
    std::vector<Places> _wayResults; ///< By way.
    std::vector<double> _wayChances;
};

/// The teams without a game count on their own, and a game's two teams together.
inline int SeasonPlaces::factorOf(int team) const {
    return _gameOf[team] < 0 ? team : _teamCount + _gameOf[team];
}

/// A game's teams are above as its two ways have them: the home team's outcomes should it win with the away team's
/// should it lose, or the other way round.
[[gnu::always_inline]] inline SeasonPlaces::Both SeasonPlaces::bothAbove(int game) const {
    const DecidingGame& played = _games[game];
    const double homeWon = _chances[_teamCount + played.home];
    const double awayLost = _chances[played.away];
    const double homeLost = _chances[played.home];
    const double awayWon = _chances[_teamCount + played.away];
    const double homeWins = played.homeWins;
    const double awayWins = 1 - homeWins;
    return {std::array{homeWins * (1 - homeWon) * (1 - awayLost) + awayWins * (1 - homeLost) * (1 - awayWon),
                       homeWins * (1 - homeWon) * awayLost + awayWins * (1 - homeLost) * awayWon},
            std::array{homeWins * homeWon * (1 - awayLost) + awayWins * homeLost * (1 - awayWon),
                       homeWins * homeWon * awayLost + awayWins * homeLost * awayWon}};
}

} // namespace tessellor
