/*
 * Converts between ISO texts, `QDateTime` and seconds since the epoch, and words durations for
 * display through the shared helper `counted`.
 */
#include "league/calendar/dates.h"

#include "platform/numbers.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace tessellor::Dates {

QDateTime isoToDate(const QString& text) {
    return QDateTime::fromString(text, Qt::ISODate);
}

QString dateToIso(const QDateTime& date) {
    // The 'Z' is quoted and so printed literally; without `toUTC` it would label a local time as
    // UTC.
    return date.toUTC().toString("yyyy-MM-dd'T'HH:mm'Z'");
}

double dateToSeconds(const QDateTime& date) {
    return date.isValid() ? static_cast<double>(date.toMSecsSinceEpoch()) / 1000 : 0;
}

namespace {

/// "1 minute", "1.5 minutes", "2 minutes".
QString counted(double amount, const char* unit) {
    const QString number = numberToText(amount);
    // The plural hangs on the printed text, so it agrees with the number that the reader sees.
    return number + ' ' + unit + (number == "1" ? "" : "s");
}

} // namespace

QString secondsToMinutes(int seconds) {
    // A count of 0 leaves its part out: 45 seconds has no minutes to name.
    const auto part = [](int count, const char* unit) { return count > 0 ? counted(count, unit) : QString(); };
    return part(seconds / 60, "minute") + (seconds >= 60 ? " " : "") + part(seconds % 60, "second");
}

QString displayTime(double seconds) {
    struct Unit {
        const char* name;
        double perNextUnit;
    };
    constexpr std::array<Unit, 3> units{{{"second", 60}, {"minute", 60}, {"hour", 24}}};
    // Divides until the amount is below one of the next unit: 90 seconds become 1.5 minutes, and
    // 129600 seconds go through 2160 minutes and 36 hours to 1.5 days.
    double amount = seconds;
    for (const Unit& unit : units) {
        if (amount < unit.perNextUnit)
            return counted(roundHalfUp(amount, 1), unit.name);
        amount /= unit.perNextUnit;
    }
    return counted(roundHalfUp(amount, 1), "day");
}

int monthToIndex(const QString& name) {
    static const QStringList months{"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
    // `indexOf` answers -1 for an unknown name, which `max` lifts to 0. Case matters.
    return std::max(0, static_cast<int>(months.indexOf(name)));
}

} // namespace tessellor::Dates
