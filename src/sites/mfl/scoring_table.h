#pragma once

#include "sites/scoring_row.h"

#include <QString>

#include <vector>

namespace tessellor::mfl {

/// A `Product` is a rate and a `Bonus` an award. A `SpecialProduct` is an award too, but a rate per yard is taken at
/// the middle of its band.
using MyFantasyLeagueRule = ScoringRow;

/// The rules for a `PositionType`.
const std::vector<MyFantasyLeagueRule>& scoringTable(const QString& positionType);

} // namespace tessellor::mfl
