/*
 * Carries changes to the rows out as the narrowest notices that `QAbstractListModel` offers:
 * removal or insertion at the end, and `dataChanged` for a row whose content differs. `setRows`
 * and `setValue` both go through `replace`, which stays silent for an equal row.
 */
#include "ui/style/row_model.h"

#include <algorithm>
#include <iterator>

namespace tessellor {

namespace {
constexpr int ROW_ROLE = Qt::UserRole;
}

// From 5 rows to 3, rows 3 and 4 are removed and rows 0 to 2 compared; from 3 to 5, rows 0 to 2
// are compared and two are appended.
void RowModel::setRows(Rows rows) {
    const int oldCount = count();
    const int newCount = static_cast<int>(rows.size());
    if (newCount < oldCount) {
        beginRemoveRows({}, newCount, oldCount - 1);
        _rows.resize(rows.size());
        endRemoveRows();
    }
    for (int position = 0; position < std::min(oldCount, newCount); ++position)
        replace(position, std::move(rows[position]));
    if (newCount > oldCount) {
        beginInsertRows({}, oldCount, newCount - 1);
        std::move(rows.begin() + oldCount, rows.end(), std::back_inserter(_rows));
        endInsertRows();
    }
    // Comes last, so that whoever reads the model on this signal finds all the new rows.
    if (newCount != oldCount)
        emit countChanged();
}

void RowModel::setValue(int index, const QString& key, const QVariant& value) {
    if (!holds(index))
        return;
    Row row = _rows[index];
    row.insert(key, value);
    replace(index, std::move(row));
}

RowModel::Row RowModel::at(int index) const {
    return holds(index) ? _rows[index] : Row();
}

int RowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant RowModel::data(const QModelIndex& index, int role) const {
    return role == ROW_ROLE ? QVariant(at(index.row())) : QVariant();
}

QHash<int, QByteArray> RowModel::roleNames() const {
    return {{ROW_ROLE, "row"}};
}

void RowModel::replace(int position, Row row) {
    if (_rows[position] == row)
        return;
    _rows[position] = std::move(row);
    emit dataChanged(index(position), index(position), {ROW_ROLE});
}

} // namespace tessellor
