#pragma once

#include "sites/scoring_row.h"

#include <QString>

#include <vector>

namespace tessellor::rtfs {

/// A `SpecialProduct` is points per yard, which count only up to `limitMin`.
using RealTimeFantasySportsRule = ScoringRow;

/// The rules for a `PositionType`.
const std::vector<RealTimeFantasySportsRule>& scoringTable(const QString& positionType);

} // namespace tessellor::rtfs
