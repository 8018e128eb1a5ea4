#pragma once

#include "league/results/distribution.h"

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
class SeasonPlaces {
public:
    /// By [team][place].
    using Places = std::vector<std::vector<double>>;

    /// The first `places` places. `divisionOf` gives each team's division by index from 0, or is empty when the league
    /// has none: then the leaders of the divisions, the best first, take the first places and the best of the others
    /// the places after them.
    void run(int places, std::span<const SeasonOutcomes> teams, std::span<const int> divisionOf, Places& result);

private:
    static constexpr int MOST_PLACES = 32;

    /// A point of a rule that integrates over a team's lot, drawn evenly from [0, 1].
    struct Node {
        double lot = 0;
        double weight = 0;
    };
    /// The Gauss-Legendre rule of `count` points, worked out once.
    const std::vector<Node>& nodes(int count);

    /// What one outcome of a team reaches, summed into `_placed`, by the chances that the others end above it.
    bool isOutOfReach(int team) const;
    void place(int team, double weight);
    void placeWithoutDivisions(double weight);
    /// The seeds of a team of this division: leaders first, then the wildcards.
    void placeByDivision(int team, double weight);

    int _places = 0;
    std::span<const SeasonOutcomes> _teams;
    std::span<const int> _divisionOf;
    std::vector<std::vector<int>> _divisions; ///< The teams of each division, in the first `_divisionCount`.
    int _divisionCount = 0;
    // For the outcome being placed, by team: the chance that it ends above, and level.
    std::vector<double> _above;
    std::vector<double> _level;
    std::vector<double> _chances; ///< Of ending above, with the teams that end level ordered by lot.
    std::vector<double> _placed;
    std::vector<std::size_t> _next;        ///< By team, its first outcome not above the one being placed.
    std::vector<std::vector<Node>> _nodes; ///< By number of points.
};

} // namespace tessellor
