#include "ui/team/rating/rating_analysis.h"

#include "ui/shell/figure_texts.h"
#include "ui/shell/progress/progress_texts.h"

#include <QRegularExpression>

namespace tessellor {

void RatingAnalysis::start() {
    _isRunning = true;
    _startTime = Clock::instance().elapsed();
    _fraction = 0;
    _percent = "0%";
    _timeRemaining.clear();
    _result.clear();
    emit changed();
}

void RatingAnalysis::update(double fraction) {
    _fraction = fraction;
    _percent = chanceText(fraction);
    QString time = remainingTimeText({}, Clock::instance().elapsed() - _startTime, fraction);
    _timeRemaining = time.isEmpty() ? time : time.replace(QRegularExpression(" minutes?\\b"), " min") + " remaining";
    emit changed();
}

void RatingAnalysis::end(const QString& result) {
    _isRunning = false;
    _result = result;
    emit changed();
}

} // namespace tessellor
