#pragma once

#include <QDateTime>
#include <QString>

namespace tessellor {

inline constexpr double MILLISECONDS_PER_HOUR = 3'600'000;

enum class DaylightSavingRules {
    NONE = 0,
    US_RULE = 1,             ///< From the second Sunday of March to the first Sunday of November.
    EASTERN_EUROPE_RULE = 2, ///< From the last Sunday of March to the last Sunday of October.
};

/// A time zone that the user can have. Offsets are hours east of UTC, instants milliseconds since the epoch.
struct Timezone {
    QString name;
    QString daylightSavingsName;
    QString abbreviation;
    QString daylightSavingsAbbreviation;
    QString region;
    double offset = 0;
    double daylightSavingsOffset = 0;
    DaylightSavingRules daylightSavingRule = DaylightSavingRules::NONE;

    /// "UTC", "UTC-05:00", "UTC+05:30".
    static QString formatOffset(double hours);

    bool isObservingDaylightSaving() const { return daylightSavingRule != DaylightSavingRules::NONE; }
    bool isDaylightSaving(qint64 instant) const;
    double offsetAt(qint64 instant) const { return isDaylightSaving(instant) ? daylightSavingsOffset : offset; }
    /// The offset now, by the server's clock.
    double getCurrentOffset() const;
    /// The instant, with the date and time that the zone's clocks show then.
    QDateTime getCurrentDateTime(qint64 instant) const;

    // As they apply now, by the device's clock.

    QString getAbbreviation() const;
    /// "(UTC-05:00) EST - Eastern Standard Time (US & Canada)".
    QString label() const;
    /// "Eastern Daylight Savings Time (EDT), which is UTC-04:00".
    QString getLabelForWarning() const;
};

} // namespace tessellor
