#pragma once

#include "engines/weekly_breakdown.h"
#include "ui/style/row_model.h"

#include <QColor>

namespace tessellor {

/// From green for the first of `teams` through yellow to red for the last. Only the better teams are left in the
/// playoffs, so there yellow and red come sooner.
QColor calculateRankingBackgroundColor(double rank, int teams, bool isPlayoffs);
/// From red through yellow at 50 to green.
QColor calculateWinProbBackgroundColor(double percent);

/// The grid's columns, each with its `title` and whether it `isTotal`: the regular weeks still to come, their total,
/// every playoff week and their total.
RowModel::Rows breakdownHeader();
/// Each row has its label as `position`, and `cells` with a `text` and, unless that is empty, a `color`.
RowModel::Rows breakdownRows(const Breakdown& ranks);

} // namespace tessellor
