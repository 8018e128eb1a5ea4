#pragma once

#include "ui/style/row_model.h"

namespace tessellor {

/// What every draft list shows of a player: `playerID`, `name`, `pos`, `nflTeam`, `byeWeek` ("-" for none) and his
/// `points` for the rest of the season, which `fantasyPoints` holds as a number.
RowModel::Row playerRow(const QString& playerID);

} // namespace tessellor
