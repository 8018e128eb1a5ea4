#pragma once

#include "league/calendar/timezone.h"
#include "platform/single_instance.h"

#include <QString>

#include <optional>
#include <vector>

namespace tessellor {

/// How the user came by their time zone.
enum class TimezoneMode { Default = 0, Detected = 1, Picked = 2 };

/// The supported time zones, and the one in which the user sees times.
class Timezones : public SingleInstance<Timezones> {
public:
    /// From west to east.
    static const std::vector<Timezone>& timezones();
    /// By its standard or its daylight-saving abbreviation; null if no zone has it.
    static const Timezone* getTimezoneByAbbreviation(const QString& abbreviation);

    /// The zone that matches the device's, or null.
    static const Timezone* detectUserTimezone();
    /// The device's offset from UTC, as text.
    static QString getUserTimezone();
    /// The device is on the northern hemisphere's summer time.
    static bool isUserTimezoneObservingDaylightSaving();

    /// Eastern time until another is set.
    const Timezone& timezone() const;
    TimezoneMode timezoneMode() const { return _mode; }
    /// Tells the user interface.
    void setTimezone(const Timezone& zone, TimezoneMode mode = TimezoneMode::Picked);
    /// Takes the device's zone, or Eastern time and the answer false if no supported zone matches it.
    bool useDeviceTimezone();

private:
    std::optional<Timezone> _timezone;
    TimezoneMode _mode = TimezoneMode::Default;
};

} // namespace tessellor
