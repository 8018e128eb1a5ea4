/*
 * Works out whether a zone is on daylight-saving time at an instant, and from that its offset,
 * local date and display texts. `isDaylightSaving` is the base of the rest: `offsetAt` and
 * `seasonNow` both ask it which of the zone's two sets of values applies.
 */
#include "league/calendar/timezone.h"

#include "league/services/global.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <chrono>
#include <cmath>

namespace tessellor {

namespace {

using namespace std::chrono;
using Instant = sys_time<milliseconds>;

seconds fromHours(double offset) {
    // Rounded to whole seconds, so 5.5 hours give exactly 19800.
    return seconds(std::lround(offset * 3600));
}

/// A zone's name, abbreviation and offset in standard or in daylight-saving time.
struct Season {
    QString name;
    QString abbreviation;
    QString offset;
};

Season seasonNow(const Timezone& zone) {
    if (zone.isDaylightSaving(Clock::instance().now())) {
        return {zone.daylightSavingsName, zone.daylightSavingsAbbreviation,
                Timezone::formatOffset(zone.daylightSavingsOffset)};
    }
    return {zone.name, zone.abbreviation, Timezone::formatOffset(zone.offset)};
}

} // namespace

QString Timezone::formatOffset(double hours) {
    if (hours == 0)
        return "UTC";
    // The sign is printed separately, so the division works on the absolute value: -3.5 hours are
    // 210 minutes, which read "UTC-03:30".
    const int totalMinutes = truncateToInt(roundHalfUp(std::abs(hours) * 60));
    return QString::asprintf("UTC%c%02d:%02d", hours > 0 ? '+' : '-', totalMinutes / 60, totalMinutes % 60);
}

bool Timezone::isDaylightSaving(qint64 instant) const {
    const Instant utc{milliseconds(instant)};
    // Typed as a system time, but shifted to hold what the zone's clocks show in standard time.
    const Instant standardTime = utc + fromHours(offset);
    // The local year matters around New Year: early on 1 January in UTC it is still December in
    // America.
    const year thisYear = year_month_day(floor<days>(standardTime)).year();
    switch (daylightSavingRule) {
    // The start belongs to daylight time and the end does not. For an offset of -5, it runs from
    // 07:00 UTC in March until just before 06:00 UTC in November.
    case DaylightSavingRules::US_RULE:
        // Both changes happen when the local clock shows 02:00, which in November is 01:00 standard time.
        return standardTime >= sys_days(thisYear / March / Sunday[2]) + 2h &&
               standardTime < sys_days(thisYear / November / Sunday[1]) + 1h;
    case DaylightSavingRules::EASTERN_EUROPE_RULE:
        // All of Europe changes at the same instant.
        return utc >= sys_days(thisYear / March / Sunday[last]) + 1h &&
               utc < sys_days(thisYear / October / Sunday[last]) + 1h;
    case DaylightSavingRules::NONE: break;
    }
    return false;
}

double Timezone::getCurrentOffset() const {
    return offsetAt(Global::currentTime());
}

QDateTime Timezone::getCurrentDateTime(qint64 instant) const {
    const auto offsetSeconds = static_cast<int>(fromHours(offsetAt(instant)).count());
    // The result carries this one fixed offset, not the zone's rules, so adding months to it will
    // not follow a later clock change.
    return QDateTime::fromMSecsSinceEpoch(instant, Qt::OffsetFromUTC, offsetSeconds);
}

QString Timezone::getAbbreviation() const {
    return seasonNow(*this).abbreviation;
}

QString Timezone::label() const {
    const Season now = seasonNow(*this);
    // One `arg` call with all the texts fills the places in a single pass, so a percent sign
    // within a name is not taken for a place.
    return QString("(%1) %2 - %3 (%4)").arg(now.offset, now.abbreviation, now.name, region);
}

QString Timezone::getLabelForWarning() const {
    const Season now = seasonNow(*this);
    return QString("%1 (%2), which is %3").arg(now.name, now.abbreviation, now.offset);
}

} // namespace tessellor
