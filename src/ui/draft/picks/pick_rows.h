#pragma once

#include "engines/drafts.h"
#include "ui/style/row_model.h"

#include <QColor>

#include <vector>

namespace tessellor {

/// The ten best of `candidates`, which come best first.
RowModel::Rows recommendationRows(const std::vector<DraftRecommendation>& candidates);

/// A position's pool, by projected points.
RowModel::Rows freeAgentRows(int positionID);

/// Whether the name holds the keyword or the keyword the name, whatever their case. A blank keyword matches all.
bool searchPlayer(const QString& keyword, const QString& name);

/// A column for each position with a candidate: the user's chance of the title with the best of them.
RowModel::Rows needByPositionColumns(const std::vector<DraftRecommendation>& candidates);

/// From green at `minimum` through yellow to red at `maximum`; black when the two are equal.
QColor calculateColumnFill(double value, double minimum, double maximum);

/// The order that the user has chosen for a list by tapping its header.
struct HeaderSort {
    QString key; ///< Empty while the list stands in its own order.
    bool isDescending = false;

    /// Ascending at the first tap on a column, and reversed at each further one.
    void tap(const QString& column);
    void apply(RowModel::Rows& rows) const;
};

} // namespace tessellor
