#pragma once

#include <vector>

namespace tessellor {

/// How far off the projections of one position may be, and how likely its players are to miss a week.
struct NoiseModel {
    /// The standard deviation, in points, of a projection for the current week.
    double accuracy = 0;
    /// By week index, the standard deviation of a projection made now; it grows with the root of the lead time.
    std::vector<double> variance;
    /// By week index, the probability that an injury keeps a player out.
    std::vector<double> probabilityZero;

    /// `normalization` is the league's points per standard point at the position.
    static NoiseModel of(int basePositionID, double normalization, int nflWeek, int lastWeek);
};

} // namespace tessellor
