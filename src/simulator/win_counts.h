#pragma once

#include "league/results/distribution.h"
#include "simulator/distribution_math.h"

#include <cstring>
#include <vector>

namespace tessellor {

/// The probability of each number of wins, built up game by game. A game that ended level is half a win for certain:
/// the counts hold the other games, and every one of them holds the tied wins besides.
class WinCounts {
public:
    /// No game played yet.
    void reset() {
        _probabilities.assign(1, 1);
        _ties = 0;
    }
    /// One more game, which is won with this probability.
    void F8(double winProbability);
    /// One more game, which ended level.
    void tie() { ++_ties; }

    /// Entry i is the probability of exactly i wins and `tiedWins`.
    const std::vector<double>& probabilities() const { return _probabilities; }
    /// Half a win for each tie.
    double tiedWins() const { return 0.5 * _ties; }

    /// How many numbers of wins the counts hold once each tie is spread: one more than the games.
    int entries() const { return static_cast<int>(_probabilities.size()) + _ties; }
    /// The counts squeezed or padded into sixteen bins, and into `wins`, where given, the number of wins of each bin.
    /// Uses the counts up: `reset` comes next. Each tie is spread evenly over a win and a loss, which keeps the mean,
    /// and counts with fewer than `entries` entries are padded above with counts of 0, so that the counts of every
    /// team share one grid, whether it played as many games or rested in a week.
    Distribution compress(int entries, BinValues* wins = nullptr);

private:
    std::vector<double> _probabilities{1};
    int _ties = 0;
};

inline void WinCounts::F8(double winProbability) {
    const double lossProbability = 1 - winProbability;
    std::vector<double>& counts = _probabilities;
    const int most = static_cast<int>(counts.size()) - 1; // wins before the game
    counts.push_back((most >= 0 ? counts[most] : 0) * winProbability);
    // From the top down, so that each count reads the one below it as it was before the game; the counts are
    // independent of each other, and so worked out two at a time, each as on its own. Below no wins lies a count of 0.
    double* const count = counts.data();
    const BinPair losses{lossProbability, lossProbability};
    const BinPair wins{winProbability, winProbability};
    int upper = most; // the higher of the two counts
    for (; upper > 1; upper -= 2) {
        BinPair both;
        BinPair below;
        std::memcpy(&both, &count[upper - 1], sizeof both);
        std::memcpy(&below, &count[upper - 2], sizeof below);
        both = both * losses + below * wins;
        std::memcpy(&count[upper - 1], &both, sizeof both);
    }
    if (upper == 1)
        count[1] = count[1] * lossProbability + count[0] * winProbability;
    if (most >= 0)
        count[0] = count[0] * lossProbability + 0 * winProbability;
}

} // namespace tessellor
