/*
 * Keeps a popup's open state in step with the popup stack, which is told of each opening and
 * closing.
 */
#include "ui/style/popup_controller.h"

#include "ui/style/popup_stack.h"

namespace tessellor {

PopupController::PopupController(QString view, Modality modality, Dismissal dismissal)
    : ViewController(std::move(view)), _modality(modality), _dismissal(dismissal) {}

PopupController::~PopupController() {
    // Destruction while open leaves the stack without `onClosed()` or `closed()`. At shutdown the
    // stack may be gone first.
    if (_isOpen && PopupStack::exists())
        PopupStack::instance().remove(*this);
}

void PopupController::open() {
    _isOpen = true;
    PopupStack::instance().raise(*this);
}

void PopupController::close() {
    // Clearing the flag first makes a repeated or nested close do nothing.
    if (!std::exchange(_isOpen, false))
        return;
    PopupStack::instance().remove(*this);
    onClosed();
    emit closed();
}

void PopupController::openOnce() {
    setParent(&PopupStack::instance());
    connect(this, &PopupController::closed, this, &QObject::deleteLater);
    open();
}

} // namespace tessellor
