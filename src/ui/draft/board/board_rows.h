#pragma once

#include "ui/style/row_model.h"

#include <QColor>

#include <optional>
#include <vector>

namespace tessellor {

/// From green for no chance through blue at half of `max` to violet for the leader.
QColor calculateBackgroundColor(double value, double max);

/// A bar for each team's probability to win the league, the longest first.
RowModel::Rows titleOddsBars(const std::vector<double>& winProbabilities);

/// A row for each pick of one team or of all. `openPick` is marked.
RowModel::Rows pickRows(std::optional<int> team, std::optional<int> openPick);

/// The first row of the block of five that holds the marked row; the top when none is marked.
int rowToScrollTo(const RowModel::Rows& rows);

} // namespace tessellor
