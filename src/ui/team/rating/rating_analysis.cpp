/*
 * Each step stores its new state before it emits changed, so that whoever rereads the properties
 * then finds them up to date.
 */
#include "ui/team/rating/rating_analysis.h"

namespace tessellor {

void RatingAnalysis::start() {
    _isRunning = true;
    _line.start();
    _result.clear();
    emit changed();
}

void RatingAnalysis::update(double fraction) {
    _line.report(fraction);
    emit changed();
}

void RatingAnalysis::end(const QString& result) {
    _isRunning = false;
    _result = result;
    emit changed();
}

} // namespace tessellor
