#pragma once

#include <QAbstractListModel>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tessellor {

/// The list model of every screen. A row is a map of finished texts, flags and colours, which a delegate receives as
/// `required property var row`.
///
/// New rows are laid over the old ones, so that a list keeps its delegates, its scroll position and a tap under way.
class RowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using Row = QVariantMap;
    using Rows = std::vector<Row>;

    using QAbstractListModel::QAbstractListModel;

    void setRows(Rows rows);
    void clear() { setRows({}); }
    /// Changes one key of one row.
    void setValue(int index, const QString& key, const QVariant& value);
    /// Asks the lists that show this model to bring a row to their top.
    void scrollTo(int index) { emit scrollRequested(index); }

    const Rows& rows() const { return _rows; }
    /// An empty row when there is none at `index`.
    Row at(int index) const;
    int count() const { return static_cast<int>(_rows.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void scrollRequested(int index);

private:
    bool holds(int index) const { return index >= 0 && index < count(); }
    void replace(int position, Row row);

    Rows _rows;
};

} // namespace tessellor
