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
    return date.toUTC().toString("yyyy-MM-dd'T'HH:mm'Z'");
}

double dateToSeconds(const QDateTime& date) {
    return date.isValid() ? static_cast<double>(date.toMSecsSinceEpoch()) / 1000 : 0;
}

QString secondsToMinutes(int seconds) {
    const auto part = [](int count, const char* unit) { return count > 0 ? QString::number(count) + unit : QString(); };
    return part(seconds / 60, " minutes ") + part(seconds % 60, " seconds");
}

QString displayTime(double seconds) {
    struct Unit {
        const char* name;
        double perNextUnit;
    };
    constexpr std::array<Unit, 3> units{{{" seconds", 60}, {" minutes", 60}, {" hours", 24}}};
    double amount = seconds;
    for (const Unit& unit : units) {
        if (amount < unit.perNextUnit)
            return numberToText(roundHalfUp(amount, 1)) + unit.name;
        amount /= unit.perNextUnit;
    }
    return numberToText(roundHalfUp(amount, 1)) + " days";
}

int monthToIndex(const QString& name) {
    static const QStringList months{"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
    return std::max(0, static_cast<int>(months.indexOf(name)));
}

} // namespace tessellor::Dates
