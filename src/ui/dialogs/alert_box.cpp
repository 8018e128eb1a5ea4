#include "ui/dialogs/alert_box.h"

namespace tessellor {

AlertBox::AlertBox() : PopupController("Dialogs/AlertBoxView", Modality::Modal, Dismissal::OwnControls) {}

void AlertBox::show(const QString& message, const QString& title, int flags, CloseHandler onClose) {
    if (isOpen())
        close();
    _box.message = message;
    _box.title = title;
    _box.flags = flags;
    _box.onClose = std::move(onClose);
    open();
}

void AlertBox::press(int button) {
    // The box is gone before its handler runs, which may therefore show the next one.
    const CloseHandler onClose = std::move(_box.onClose);
    close();
    if (onClose)
        onClose(button);
}

QVariantList AlertBox::buttons() const {
    QVariantList shown;
    const auto offer = [&](int flag, const char* name, const QString& label) {
        const bool isMain = flag == Alert::YES || flag == Alert::OK;
        if (_box.flags & flag)
            shown.append(QVariantMap{{"flag", flag}, {"name", name}, {"label", label}, {"isMain", isMain}});
    };
    offer(Alert::CANCEL, "cancel", "Cancel");
    offer(Alert::NO, "no", _box.noLabel);
    offer(Alert::YES, "yes", _box.yesLabel);
    offer(Alert::OK, "ok", "OK");
    return shown;
}

} // namespace tessellor
