/*
 * Holds the table of supported zones, matches the device against it and keeps the user's choice.
 * Detection compares the device's present offset with each zone's standard or summer offset,
 * depending on whether the device itself is on summer time. Lookups hand out pointers into the one
 * static table, so they stay valid for as long as the table lives.
 */
#include "league/calendar/timezones.h"

#include "league/services/global.h"
#include "platform/clock.h"

#include <algorithm>
#include <chrono>

namespace tessellor {

namespace {

Timezone fixedZone(const QString& name, const QString& abbreviation, const QString& region, double offset) {
    // Both seasons get the same values, so code that picks between them needs no special case for
    // such zones.
    return {name, name, abbreviation, abbreviation, region, offset, offset, DaylightSavingRules::NONE};
}

const Timezone& easternTime() {
    // Dereferenced unchecked: the table must keep a zone with this abbreviation.
    return *Timezones::getTimezoneByAbbreviation("EST");
}

double deviceOffsetHours() {
    const Clock& clock = Clock::instance();
    // Fractions survive the conversion, so an offset of 330 minutes becomes 5.5.
    return std::chrono::duration<double, std::ratio<3600>>(clock.utcOffset(clock.now())).count();
}

template <class Predicate>
const Timezone* firstZone(Predicate matches) {
    const auto& zones = Timezones::timezones();
    const auto found = std::ranges::find_if(zones, matches);
    return found == zones.end() ? nullptr : &*found;
}

} // namespace

const std::vector<Timezone>& Timezones::timezones() {
    using enum DaylightSavingRules;
    // The order of the rows counts, since `firstZone` takes the first match where several zones
    // share an offset.
    static const std::vector<Timezone> zones{
        fixedZone("Hawaii Time", "HT", "Hawaii", -10),
        {"Alaska Standard Time", "Alaska Daylight Savings Time", "AKST", "AKDT", "Alaska", -9, -8, US_RULE},
        {"Pacific Standard Time", "Pacific Daylight Savings Time", "PST", "PDT", "US & Canada", -8, -7, US_RULE},
        fixedZone("Arizona Time", "AT", "Arizona (Except Navajo Nation)", -7),
        {"Mountain Standard Time", "Mountain Daylight Savings Time", "MST", "MDT", "US & Canada", -7, -6, US_RULE},
        {"Central Standard Time", "Central Daylight Savings Time", "CST", "CDT", "US & Canada", -6, -5, US_RULE},
        {"Eastern Standard Time", "Eastern Daylight Savings Time", "EST", "EDT", "US & Canada", -5, -4, US_RULE},
        {"Atlantic Standard Time", "Atlantic Daylight Savings Time", "AST", "ADT", "Canada", -4, -3, US_RULE},
        {"Central Europe Standard Time", "Central Europe Summer Time", "CEST", "CEDT", "Central Europe", 1, 2,
         EASTERN_EUROPE_RULE},
        {"Eastern Europe Standard Time", "Eastern Europe Daylight Savings Time", "EEST", "EEDT", "Eastern Europe", 2, 3,
         EASTERN_EUROPE_RULE},
        fixedZone("United Arab Emirates Time", "UAET", "United Arab Emirates", 4),
        fixedZone("Indian Standard Time", "IST", "India (Chennai, Kolkata, Mumbai, New Delhi)", 5.5),
        fixedZone("Thailand Time", "TT", "Thailand", 7),
        fixedZone("Korean Standard Time", "KST", "Korea", 9),
        fixedZone("Lima Time Zone (Military Time)", "LT", "Solomon Island", 11),
    };
    return zones;
}

const Timezone* Timezones::getTimezoneByAbbreviation(const QString& abbreviation) {
    return firstZone([&](const Timezone& zone) {
        return zone.abbreviation == abbreviation || zone.daylightSavingsAbbreviation == abbreviation;
    });
}

const Timezone* Timezones::detectUserTimezone() {
    const double offset = deviceOffsetHours();
    const bool onSummerTime = isUserTimezoneObservingDaylightSaving();
    // An offset of -7 in July means Pacific time for a device on summer time, but Arizona for one
    // that is not. The doubles can be compared exactly because the table holds only whole and half
    // hours.
    return firstZone(
        [&](const Timezone& zone) { return offset == (onSummerTime ? zone.daylightSavingsOffset : zone.offset); });
}

QString Timezones::getUserTimezone() {
    return Timezone::formatOffset(deviceOffsetHours());
}

bool Timezones::isUserTimezoneObservingDaylightSaving() {
    const Clock& clock = Clock::instance();
    const int year = QDateTime::fromMSecsSinceEpoch(clock.now(), Qt::UTC).date().year();
    // The first of a month, at midnight UTC, samples the device's rules well away from the clock
    // changes in spring and autumn.
    const auto offsetIn = [&](int month) {
        return clock.utcOffset(QDate(year, month, 1).startOfDay(Qt::UTC).toMSecsSinceEpoch());
    };
    constexpr int february = 2;
    constexpr int august = 8;
    const Millis now = clock.utcOffset(clock.now());
    // Eastern time in July has -4 now, -4 in August and -5 in February, so the answer is true. A
    // device that never changes its clocks fails the second test, and one on southern summer time
    // fails the first.
    return now == offsetIn(august) && now != offsetIn(february);
}

const Timezone& Timezones::timezone() const {
    return _timezone ? *_timezone : easternTime();
}

void Timezones::setTimezone(const Timezone& zone, TimezoneMode mode) {
    _timezone = zone;
    _mode = mode;
    // Called last, so that an interface which reads the zone and the mode in response finds the
    // new ones.
    Global::utility().onTimezoneUpdated();
}

bool Timezones::useDeviceTimezone() {
    const Timezone* detected = detectUserTimezone();
    // The fallback replaces an earlier choice too, and its mode tells it apart from Eastern time
    // that was detected.
    setTimezone(detected ? *detected : easternTime(), detected ? TimezoneMode::Detected : TimezoneMode::Default);
    return detected != nullptr;
}

} // namespace tessellor
