#include "ui/shell/progress/custom_progress_bar.h"

#include "league/services/display_formats.h"
#include "league/services/global.h"
#include "ui/shell/progress/progress_texts.h"

namespace tessellor {

void CustomProgressBar::toggleVisibility(bool show) {
    _isVisible = show;
    if (show) {
        _startTime = Clock::instance().elapsed();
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
    // While a set-up popup waits for the user, nobody can tell.
    _timeRemaining = Global::IsPopupOpen()
                         ? QString()
                         : remainingTimeText("Loading will take approx ", Clock::instance().elapsed() - _startTime,
                                             fraction, 0, "Loading is almost done");
    emit changed();
}

} // namespace tessellor
