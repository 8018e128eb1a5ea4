/*
 * Shows, advances and hides one progress row; start must come first, as it restarts the line that
 * update reports to.
 */
#include "ui/season/waivers/waiver_progress.h"

namespace tessellor {

void WaiverProgress::start(const QString& task) {
    _isVisible = true;
    _task = task;
    _line.start();
    emit changed();
}

void WaiverProgress::update(double fraction) {
    _line.report(fraction);
    emit changed();
}

void WaiverProgress::hide() {
    _isVisible = false;
    emit changed();
}

} // namespace tessellor
