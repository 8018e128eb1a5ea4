#include "platform/clock.h"

#include <QDateTime>

#include <ctime>

namespace tessellor {

Millis Clock::utcOffset(qint64 instant) const {
    return std::chrono::seconds(QDateTime::fromMSecsSinceEpoch(instant).offsetFromUtc());
}

qint64 SystemClock::now() const {
    return QDateTime::currentMSecsSinceEpoch();
}

Millis SystemClock::elapsed() const {
    // Unlike std::chrono::steady_clock, this clock counts the time spent suspended.
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return std::chrono::duration_cast<Millis>(std::chrono::seconds(time.tv_sec) +
                                              std::chrono::nanoseconds(time.tv_nsec));
}

} // namespace tessellor
