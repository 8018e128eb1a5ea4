/*
 * Looks up waiver dates by week, and stores victory points by rank in a list that grows on demand.
 */
#include "league/setup/rules.h"

#include "league/setup/sparse_list.h"

namespace tessellor {

std::optional<double> WaiverRules::getDate(int week) const {
    const auto date = calendar.find(week);
    return date == calendar.end() ? std::nullopt : std::optional(date->second);
}

// Setting rank 2 in an empty list leaves NaN at ranks 0 and 1.
void VictoryPointRules::setPointsPerRank(int rank, double points) {
    if (double* entry = SparseList::reach(pointsPerRank, rank, NaN))
        *entry = points;
}

double VictoryPointRules::getPointsPerRank(int rank) const {
    const double* entry = SparseList::find(pointsPerRank, rank);
    return entry ? *entry : NaN;
}

} // namespace tessellor
