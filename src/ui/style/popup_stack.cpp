#include "ui/style/popup_stack.h"

#include "ui/style/popup_controller.h"

namespace tessellor {

void PopupStack::closeAll() {
    while (PopupController* popup = top())
        popup->close();
}

bool PopupStack::handleBackKey() {
    PopupController* popup = top();
    if (!popup || !popup->closesOnBackKey())
        return false;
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
