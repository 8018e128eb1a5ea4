#include "ui/shell/progress/custom_progress_bar.h"

#include "league/services/display_formats.h"
#include "league/services/global.h"
#include "ui/shell/progress/progress_texts.h"
#include "ui/style/popup_controller.h"

#include <utility>

namespace tessellor {

void CustomProgressBar::toggleVisibility(bool show) {
    _isVisible = show;
    if (show) {
        _startTime = Clock::instance().elapsed();
        _fractionAtStart = 0;
        _hasWaited = false;
        _percent = "0%";
        _fraction = 0;
        _timeRemaining.clear();
    }
    emit changed();
}

void CustomProgressBar::updateProgressBar(const QStringList& tasks, int task, double fraction) {
    _currentTask = tasks.value(task);
    _percent = CompressNumberForUI::convertNumberToString(fraction * 100) + "%";
    _fraction = fraction;
    // While the load waits for the user, nobody can tell; and the time that he took says nothing of the rest.
    const Millis now = Clock::instance().elapsed();
    if (waitsForUser()) {
        _hasWaited = true;
        _timeRemaining.clear();
    } else {
        if (std::exchange(_hasWaited, false)) {
            _startTime = now;
            _fractionAtStart = fraction;
        }
        _timeRemaining = remainingTimeText("Loading will take approx ", now - _startTime, fraction, _fractionAtStart,
                                           "Loading is almost done");
    }
    emit changed();
}

void CustomProgressBar::waitWhileOpen(PopupController& popup) {
    _awaited.emplace_back(&popup);
}

bool CustomProgressBar::waitsForUser() {
    std::erase_if(_awaited, [](const QPointer<PopupController>& popup) { return !popup || !popup->isOpen(); });
    return Global::IsPopupOpen() || !_awaited.empty();
}

} // namespace tessellor
