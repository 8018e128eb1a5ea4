#include "ui/shell/progress/progress_line.h"

#include "ui/shell/figure_texts.h"
#include "ui/shell/progress/progress_texts.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace tessellor {

void ProgressLine::start(double fraction) {
    _startTime = Clock::instance().elapsed();
    _fractionAtStart = std::clamp(fraction, 0.0, 1.0);
    _hasWaited = false;
    _fraction = _fractionAtStart;
    _percent = _fraction > 0 ? chanceText(_fraction) : "0%";
    _estimate.clear();
}

void ProgressLine::report(double fraction, bool waits) {
    // Nothing moves while the user is asked: the time that he takes says nothing of the rest, and a share that crept
    // on meanwhile was not work done.
    if (waits) {
        _hasWaited = true;
        _estimate.clear();
        return;
    }
    // NaN goes nowhere.
    _fraction = std::max(_fraction, std::min(fraction, 1.0));
    _percent = chanceText(_fraction);
    const Millis now = Clock::instance().elapsed();
    if (std::exchange(_hasWaited, false)) {
        _startTime = now;
        _fractionAtStart = _fraction;
    }

    const std::optional<double> seconds = remainingSeconds(now - _startTime, _fraction, _fractionAtStart);
    if (!seconds)
        _estimate.clear();
    else if (*seconds < 1)
        _estimate = _fraction >= NEAR_END ? _words.almostDone : QString();
    else {
        QString time = displayTime(*seconds);
        if (_words.shortMinutes)
            time.replace(QRegularExpression(" minutes?\\b"), " min");
        _estimate = _words.lead + time + _words.trail;
    }
}

} // namespace tessellor
