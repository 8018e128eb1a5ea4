#pragma once

#include <QQuickItem>

namespace tessellor {

/// Works around a fault of Qt 6.4: a layout inside another one can miss that a text in it has wrapped anew, and then
/// keeps its old arrangement for ever.
class LayoutRepair : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Has every layout around the item look at its children again before the next frame.
    Q_INVOKABLE void revisit(QQuickItem* item) const {
        for (QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
            if (outer->inherits("QQuickLayout"))
                outer->polish();
        }
    }
};

} // namespace tessellor
