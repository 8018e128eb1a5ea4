/*
 * Mirrors the popup stack as items: at each change it drops the views of popups that have left,
 * then creates missing views and orders them all as the stack does.
 */
#include "ui/style/popup_host.h"

#include "ui/style/popup_controller.h"
#include "ui/style/popup_stack.h"

#include <algorithm>

namespace tessellor {

PopupHost::~PopupHost() {
    qDeleteAll(childItems());
}

void PopupHost::componentComplete() {
    QQuickItem::componentComplete();
    connect(&PopupStack::instance(), &PopupStack::changed, this, [this] {
        dropClosedViews();
        showOpenPopups();
    });
    // Popups opened before this item was complete sent their signal too early to be heard here.
    showOpenPopups();
}

void PopupHost::dropClosedViews() {
    // `keys()` is a copy, so entries can be taken out during the walk. The popup may be in its
    // destructor by now, so its pointer is only compared and looked up.
    for (PopupController* popup : _views.keys()) {
        if (std::ranges::count(PopupStack::instance().popups(), popup) > 0)
            continue;
        // Not at once: most popups are closed from a handler of one of their own buttons.
        if (const QPointer<QQuickItem> view = _views.take(popup)) {
            view->setVisible(false);
            view->setFocus(false);
            view->deleteLater();
        }
    }
}

void PopupHost::showOpenPopups() {
    const std::vector<PopupController*> popups = PopupStack::instance().popups();
    int level = 0;
    for (PopupController* popup : popups) {
        if (!_views.contains(popup))
            _views.insert(popup, popup->createView(*this, {{"popup", QVariant::fromValue(popup)}}));
        QQuickItem* view = _views.value(popup);
        const bool isInFront = popup == popups.back();
        // The stack runs from back to front: three popups get 1, 2 and 3, and the last alone is
        // active and takes the focus.
        view->setZ(++level);
        view->setProperty("active", isInFront);
        if (isInFront)
            view->forceActiveFocus();
    }
}

} // namespace tessellor
