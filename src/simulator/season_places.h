#pragma once

#include "league/results/distribution.h"

#include <array>
#include <limits>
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

/// The outcomes of a distribution whose bins are the standings themselves, the highest bin best.
void outcomesOfBins(const Distribution& distribution, SeasonOutcomes& outcomes);

/// The chance of each place in the final standings, worked out from the teams' outcomes as from independent teams:
/// for each outcome of a team, every other team finishes above it with its own probability, so its place is the number
/// of teams above it, and teams that end level are put in an order drawn by lot. Nothing is pooled, so the chances of
/// every place add up to 1 over the teams, a team that no outcome can bring above its rivals gets exactly 0 and twelve
/// equal teams 1/12 each.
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
    void run(int places, std::span<const SeasonOutcomes> teams, std::span<const int> divisionOf, Places& result);
    /// The same, for outcomes kept elsewhere.
    void run(int places, std::span<const SeasonOutcomes* const> teams, std::span<const int> divisionOf, Places& result);

private:
    static constexpr int MOST_PLACES = 32;

    /// A point of a rule that integrates over a team's lot, drawn evenly from [0, 1].
    struct Node {
        double lot = 0;
        double weight = 0;
    };
    /// The Gauss-Legendre rule of `count` points, worked out once.
    const std::vector<Node>& nodes(int count);

    /// What a division's teams give those it does not hold, from their chances of ending above.
    struct Division {
        std::vector<int> teams;
        double noneAbove = 1; ///< The chance that none of its teams ends above.
        /// By count of its teams above but the one that leads it, the first `_wildcards`.
        std::array<double, MOST_PLACES + 1> notLeading{};
        int certain = 0; ///< Its teams above for certain.
    };

    /// Sizes everything for the teams of `_lists`, none of whose outcomes is passed yet.
    void start(int places, std::span<const int> divisionOf, Places& result);
    /// `N` is the size of the arrays that hold the counts of teams above: as many as the places, or, by division, as
    /// the leaders' seeds and one more than the wildcards.
    template <int N>
    void walk(Places& result);
    /// The teams whose next outcomes share the best standing left, in `_level`; false once none are left.
    bool nextLevel();
    /// Places the outcomes of the teams in `_level` against `_chances`, the teams level with each drawn by lot.
    template <int N>
    void placeLevel(Places& result);
    template <int N>
    void refresh(Division& division);
    bool isOutOfReach(int team) const;
    /// Adds `weight` times the chances of each place of `team` against `_chances` to `placed`.
    template <int N>
    void place(int team, double weight, double* placed) const;
    template <int N>
    void placeWithoutDivisions(int team, double weight, double* placed) const;
    template <int N>
    void placeByDivision(int team, double weight, double* placed) const;

    int _places = 0;
    int _leaderSeeds = 0;
    int _wildcards = 0;
    std::vector<const SeasonOutcomes*> _lists;
    std::vector<const SeasonOutcomes*> _pointed; ///< For the first overload.
    std::span<const int> _divisionOf;
    std::vector<Division> _divisions; ///< The first `_divisionCount` hold teams.
    int _divisionCount = 0;
    int _certain = 0; ///< Teams above for certain.
    // By team.
    std::vector<std::size_t> _next; ///< Its first outcome not yet passed.
    std::vector<double> _above;     ///< The chance that it ends above the standing being placed, 1 once all are passed.
    std::vector<double> _chances;   ///< The same, with the teams level with the one being placed drawn by lot.
    static constexpr double NONE_LEFT = -std::numeric_limits<double>::infinity();
    std::vector<double> _heads;       ///< The standing of its first outcome not yet passed, or `NONE_LEFT`.
    std::vector<int> _byHead;         ///< The teams, by the standing of their next outcomes, the best first.
    std::span<const int> _level;      ///< In `_byHead`, the teams whose next outcomes are at the standing being placed.
    std::vector<double> _placedLevel; ///< By team of `_level`, then place.
    std::vector<std::vector<Node>> _nodes; ///< By number of points.
};

} // namespace tessellor
