/*
 * Feeds the start-up run's reports into `_line` and tells it when to hold still, which is while a
 * popup counted by `Global` or one registered here is open.
 */
#include "ui/shell/progress/custom_progress_bar.h"

#include "league/services/global.h"
#include "ui/style/popup_controller.h"

namespace tessellor {

void CustomProgressBar::toggleVisibility(bool show) {
    _isVisible = show;
    // Hiding leaves the last figures in place; only showing resets them.
    if (show)
        _line.start();
    emit changed();
}

void CustomProgressBar::updateProgressBar(const QStringList& tasks, int task, double fraction) {
    // A task number outside the list gives an empty text instead of an access out of range.
    _currentTask = tasks.value(task);
    _line.report(fraction, waitsForUser());
    emit changed();
}

void CustomProgressBar::waitWhileOpen(PopupController& popup) {
    _awaited.emplace_back(&popup);
}

bool CustomProgressBar::waitsForUser() {
    // The `QPointer` turns null when its popup is destroyed, so closed and deleted popups both
    // drop out here.
    std::erase_if(_awaited, [](const QPointer<PopupController>& popup) { return !popup || !popup->isOpen(); });
    return Global::IsPopupOpen() || !_awaited.empty();
}

} // namespace tessellor
