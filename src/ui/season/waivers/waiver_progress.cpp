#include "ui/season/waivers/waiver_progress.h"

#include "league/services/display_formats.h"
#include "ui/shell/progress/progress_texts.h"

#include <QRegularExpression>

namespace tessellor {

void WaiverProgress::start(const QString& task) {
    _isVisible = true;
    _startTime = Clock::instance().elapsed();
    _task = task;
    _percent = "0%";
    _fraction = 0;
    _timeRemaining.clear();
    emit changed();
}

void WaiverProgress::update(double fraction) {
    _percent = CompressNumberForUI::convertNumberToString(100 * fraction) + "%";
    _fraction = fraction;
    _timeRemaining = remainingTimeText({}, Clock::instance().elapsed() - _startTime, fraction);
    if (!_timeRemaining.isEmpty())
        _timeRemaining.replace(QRegularExpression(" minutes?\\b"), " min").append(" remaining");
    emit changed();
}

void WaiverProgress::hide() {
    _isVisible = false;
    emit changed();
}

} // namespace tessellor
