#include "ui/dialogs/alert_box.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tessellor {

AlertBox::AlertBox() : PopupController("Dialogs/AlertBoxView", Modality::Modal, Dismissal::OwnControls) {}

void AlertBox::show(const QString& message, const QString& title, int flags, CloseHandler onClose) {
    _waiting.push_back({message, title, flags, std::exchange(_labels, {}), std::move(onClose)});
    showNext();
}

void AlertBox::press(int button) {
    // The box is gone before its handler runs, and what that shows comes before the alerts that were waiting.
    const CloseHandler onClose = std::move(_box.onClose);
    std::deque<Box> later = std::exchange(_waiting, {});
    const int dropsBefore = _drops;
    _isAnswered = true;
    close();
    _isAnswered = false;
    if (onClose)
        onClose(button);
    if (_drops == dropsBefore)
        std::ranges::move(later, std::back_inserter(_waiting));
    showNext();
}

void AlertBox::showNext() {
    if (isOpen() || _waiting.empty())
        return;
    _box = std::move(_waiting.front());
    _waiting.pop_front();
    open();
}

void AlertBox::onClosed() {
    _box = {};
    if (!_isAnswered) {
        _waiting.clear();
        ++_drops;
    }
}

QVariantList AlertBox::buttons() const {
    QVariantList shown;
    const auto offer = [&](int flag, const char* name, const QString& label) {
        const bool isMain = flag == Alert::YES || flag == Alert::OK;
        if (_box.flags & flag)
            shown.append(QVariantMap{{"flag", flag}, {"name", name}, {"label", label}, {"isMain", isMain}});
    };
    offer(Alert::CANCEL, "cancel", "Cancel");
    offer(Alert::NO, "no", _box.labels.no);
    offer(Alert::YES, "yes", _box.labels.yes);
    offer(Alert::OK, "ok", "OK");
    return shown;
}

} // namespace tessellor
