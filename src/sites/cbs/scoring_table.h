#pragma once

#include "sites/scoring_row.h"

#include <QString>

#include <vector>

namespace tessellor::cbs {

/// The event is the site's stat code. A `Product` is paid for each event, and its band is of their count or length; a
/// `SpecialProduct` for each unit of a large total, such as yards.
using CbsRule = ScoringRow;

/// The rules for a `PositionType`.
const std::vector<CbsRule>& scoringTable(const QString& positionType);

/// False where a league splits a team's defence ("D") from its special teams ("ST") and the stat is the other's.
bool positionTakesStat(const QString& positionName, const QString& code);

} // namespace tessellor::cbs
