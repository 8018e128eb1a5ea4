#pragma once

#include "ui/style/row_model.h"

namespace tessellor {

/// What the team has earned in the weeks played, in whatever decides the standings: wins, points or victory points.
/// NaN when a week's victory points are missing.
double standingsValue(int team);

/// Each division's heading followed by its teams, best first; all teams in one block where there are no divisions.
RowModel::Rows standingsRows(int selectedTeam);

} // namespace tessellor
