#pragma once

namespace tessellor {

/// A team's prospects before and after a trade. The probabilities, to win the league, are fractions.
struct TradeProspects {
    double winProbBefore = 0;
    double winProbAfter = 0;
    double pointsBefore = 0;
    double pointsAfter = 0;
};

} // namespace tessellor
