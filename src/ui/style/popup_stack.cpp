#include "ui/style/popup_stack.h"

#include "ui/style/popup_controller.h"

namespace tessellor {

void PopupStack::closeAll() {
    while (PopupController* popup = top())
        popup->close();
}

bool PopupStack::handleBackKey() {
    PopupController* popup = top();
    if (!popup)
        return false;
    // A modal popup that keeps the key keeps it from the page behind, too: that page is not the one in use.
    if (!popup->closesOnBackKey())
        return popup->isModal();
    popup->dismiss();
    return true;
}

void PopupStack::raise(PopupController& popup) {
    std::erase(_popups, &popup);
    _popups.push_back(&popup);
    emit changed();
}

void PopupStack::remove(PopupController& popup) {
    std::erase(_popups, &popup);
    emit changed();
}

} // namespace tessellor
