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
    // While a set-up popup waits for the user, nobody can tell. And the load goes on after its last report, so it is
    // never said to take no time at all.
    const std::optional<double> seconds =
        Global::IsPopupOpen() ? std::nullopt : remainingSeconds(Clock::instance().elapsed() - _startTime, fraction);
    _timeRemaining = !seconds       ? QString()
                     : *seconds < 1 ? QString("Loading is almost done")
                                    : "Loading will take approx " + displayTime(*seconds);
    emit changed();
}

} // namespace tessellor
