#pragma once

#include "league/results/distribution.h"

#include <vector>

namespace tessellor {

/// The probability of each number of wins, built up game by game.
class WinCounts {
public:
    /// The counts squeezed or padded into sixteen bins.
    struct Binned {
        Distribution distribution{};
        BinValues wins{};
    };

    /// No game played yet.
    void reset() { _probabilities.assign(1, 1); }
    /// One more game, which is won with this probability.
    void F8(double winProbability);

    /// Entry i is the probability of exactly i wins.
    const std::vector<double>& probabilities() const { return _probabilities; }

    /// Uses the counts up: `reset` comes next.
    Binned compress();

private:
    std::vector<double> _probabilities{1};
};

inline void WinCounts::F8(double winProbability) {
    const double lossProbability = 1 - winProbability;
    std::vector<double>& counts = _probabilities;
    const int most = static_cast<int>(counts.size()) - 1; // wins before the game
    counts.push_back((most >= 0 ? counts[most] : 0) * winProbability);
    // From the top down, so that each count reads the one below it as it was before the game; the counts are
    // independent of each other, and so worked out side by side. Below no wins lies a count of 0.
    for (int wins = most; wins > 0; --wins)
        counts[wins] = counts[wins] * lossProbability + counts[wins - 1] * winProbability;
    if (most >= 0)
        counts[0] = counts[0] * lossProbability + 0 * winProbability;
}

} // namespace tessellor
