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

} // namespace tessellor
