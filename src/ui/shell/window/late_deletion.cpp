/*
 * Intercepts the deferred deletion of items without a visual parent, keeps them, and deletes them
 * once the window's next frame has passed its animation step.
 */
#include "ui/shell/window/late_deletion.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <utility>

namespace tessellor {

LateDeletion::LateDeletion(QQuickWindow& window) : _window(window) {
    QCoreApplication::instance()->installEventFilter(this);
    connect(&window, &QQuickWindow::afterAnimating, this, &LateDeletion::deleteHeldItems);
}

LateDeletion::~LateDeletion() {
    deleteHeldItems();
}

bool LateDeletion::eventFilter(QObject* watched, QEvent* event) {
    const auto* item = event->type() == QEvent::DeferredDelete ? qobject_cast<QQuickItem*>(watched) : nullptr;
    if (!item || item->parentItem())
        return false;
    _held.emplace_back(watched);
    // Without a requested frame an idle window might not emit `afterAnimating` for a long time.
    _window.update();
    return true;
}

void LateDeletion::deleteHeldItems() {
    // The list is emptied before the walk, so items held meanwhile join a new one. An item that
    // has died already is null here, and deleting null does nothing.
    for (const QPointer<QObject>& item : std::exchange(_held, {}))
        delete item.data();
}

} // namespace tessellor
