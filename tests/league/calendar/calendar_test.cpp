/*
 * Checks the calendar rules: when clocks change, which NFL week an instant falls in, how the
 * device's zone is found and how dates and durations are written. Boundaries are given in UTC and
 * turned into milliseconds, so both sides of one can be tried a millisecond apart. The zone tests
 * steer the fixture's clock and settings instead of the real device.
 */
#include "league/calendar/dates.h"
#include "league/calendar/nfl_week.h"
#include "support/league/league_test.h"

namespace tessellor {
namespace {

using CalendarTest = LeagueTest;

// Expects a UTC time without its Z, which is added here.
qint64 at(const QString& utc) {
    return Dates::isoToDate(utc + 'Z').toMSecsSinceEpoch();
}

// Daylight saving includes its first instant and excludes its end. The American rows change at
// 02:00 local time, for EST 07:00 UTC in spring and 06:00 in autumn, while both European rows
// change at 01:00 UTC.
TEST_F(CalendarTest, ClocksChangeAtTheLegalInstant) {
    const struct {
        const char* zone;
        const char* begins;
        const char* ends;
    } cases[] = {{"EST", "2016-03-13T07:00", "2016-11-06T06:00"},
                 {"PDT", "2020-03-08T10:00", "2020-11-01T09:00"},
                 {"CEST", "2016-03-27T01:00", "2016-10-30T01:00"},
                 {"EEST", "2019-03-31T01:00", "2019-10-27T01:00"}};
    for (const auto& [abbreviation, begins, ends] : cases) {
        SCOPED_TRACE(abbreviation);
        const Timezone& zone = *Timezones::getTimezoneByAbbreviation(abbreviation);
        EXPECT_FALSE(zone.isDaylightSaving(at(begins) - 1));
        EXPECT_TRUE(zone.isDaylightSaving(at(begins)));
        EXPECT_TRUE(zone.isDaylightSaving(at(ends) - 1));
        EXPECT_FALSE(zone.isDaylightSaving(at(ends)));
    }
    EXPECT_FALSE(Timezones::getTimezoneByAbbreviation("AT")->isDaylightSaving(at("2016-07-01T00:00")));
}

// 02:00 UTC is 22:00 on Monday in the East during summer time, and 03:00 UTC is after it ends.
// That instant still belongs to the ending week; one millisecond later is the next. Time 0 gives
// the lowest week, -12.
TEST_F(CalendarTest, WeeksEndOnMondayNightEasternTime) {
    const std::pair<qint64, int> cases[] = {
        {at("2016-09-13T02:00"), 1},      {at("2016-09-13T02:00") + 1, 2},  {at("2016-09-06T02:00"), 0},
        {at("2016-09-06T02:00") - 1, -1}, {at("2016-08-30T02:00") - 1, -2}, {at("2016-11-08T03:00"), 9},
        {at("2016-11-08T03:00") + 1, 10}, {at("2016-06-21T02:00"), -11},    {0, -12},
        {at("2030-01-01T00:00"), 17},
    };
    for (const auto& [instant, week] : cases)
        EXPECT_EQ(calculateNflWeek(instant), week) << instant;

    platform.settings.set("season/weekOneEndYear", "2030");
    EXPECT_EQ(calculateNflWeek(at("2030-09-14T00:00")), 2);
    platform.settings.set("season/timezone", "GMT");
    EXPECT_EQ(calculateNflWeek(at("2030-09-14T00:00")), -12);
}

TEST_F(CalendarTest, TheDevicesZoneIsRecognisedInSummerAndWinter) {
    EXPECT_TRUE(model.timezones.useDeviceTimezone());
    EXPECT_EQ(model.timezones.timezone().getLabelForWarning(),
              "Eastern Daylight Savings Time (EDT), which is UTC-04:00");
    platform.clock.setNow(at("2016-12-01T00:00"));
    EXPECT_EQ(Timezones::detectUserTimezone()->label(), "(UTC-05:00) EST - Eastern Standard Time (US & Canada)");

    platform.clock.setUtcOffset(-7h);
    EXPECT_EQ(Timezones::detectUserTimezone()->abbreviation, "AT");

    // No known zone has this offset, so the name is built from the offset itself and the model
    // falls back to EST in Default mode.
    platform.clock.setUtcOffset(5h + 45min);
    EXPECT_EQ(Timezones::getUserTimezone(), "UTC+05:45");
    EXPECT_FALSE(model.timezones.useDeviceTimezone());
    EXPECT_EQ(model.timezones.timezone().abbreviation, "EST");
    EXPECT_EQ(model.timezones.timezoneMode(), TimezoneMode::Default);
}

// Seconds are cut off, not rounded: 11:07:59 at +02:00 becomes 09:07Z.
TEST(Dates, AreReadAndWrittenInUtc) {
    EXPECT_EQ(Dates::dateToIso(Dates::isoToDate("2016-03-05T11:07:59+02:00")), "2016-03-05T09:07Z");
    EXPECT_EQ(Dates::dateToIso(Dates::isoToDate("")), "");
    EXPECT_EQ(Dates::dateToSeconds(Dates::isoToDate("2016-09-13T02:00Z")), 1'473'732'000);
}

// The unit is chosen before rounding: 59.96 is below 60, so it stays in seconds and then rounds to
// 60.
TEST(Dates, DurationsTakeTheLargestUnitThatFits) {
    for (const auto& [seconds, text] : {std::pair{59.96, "60 seconds"},
                                        {1, "1 second"},
                                        {90, "1.5 minutes"},
                                        {3600, "1 hour"},
                                        {129'600, "1.5 days"},
                                        {86'400, "1 day"}})
        EXPECT_EQ(Dates::displayTime(seconds), text);
    EXPECT_EQ(Dates::secondsToMinutes(125), "2 minutes 5 seconds");
    EXPECT_EQ(Dates::secondsToMinutes(61), "1 minute 1 second");
    EXPECT_EQ(Dates::secondsToMinutes(120), "2 minutes ");
}

} // namespace
} // namespace tessellor
