#pragma once

#include "ui/shell/page_number.h"
#include "ui/style/row_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessellor {

/// The tab bar under the pages: that of the draft, that of the season or none, as the shown page asks.
class TabbedMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(tessellor::RowModel* rows READ rows CONSTANT)

public:
    struct Tab;

    /// Shows the bar of a page, with that page's tab selected.
    void showFor(PageNumber page, const QString& rosterState);
    /// Selects the tab with this identifier, or none.
    void SetSelectedItem(const QString& id);
    Q_INVOKABLE void tap(int index);

    RowModel* rows() { return &_rows; }

private:
    const Tab* _tabs = nullptr; ///< One for each row.
    RowModel _rows;
};

} // namespace tessellor
