#pragma once

#include <QHash>
#include <QPointer>
#include <QQuickItem>

namespace tessellor {

class PopupController;

/// The layer of the window that holds a view for each open popup.
class PopupHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;
    ~PopupHost() override;

protected:
    void componentComplete() override;

private:
    void dropClosedViews();
    void showOpenPopups();

    QHash<PopupController*, QPointer<QQuickItem>> _views;
};

} // namespace tessellor
