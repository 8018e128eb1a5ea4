/*
 * Turns an instant into a week number by counting seven-day steps from the end of week one, which
 * the settings supply together with the zone and the limits.
 */
#include "league/calendar/nfl_week.h"

#include "league/calendar/timezones.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "platform/numbers.h"
#include "platform/settings.h"

#include <algorithm>
#include <cmath>

namespace tessellor {

namespace {

// In milliseconds, and a double, so that dividing by it keeps the fraction of a week.
constexpr double WEEK = 7 * 24 * MILLISECONDS_PER_HOUR;

/// When the season's weeks turn over.
struct NflWeekParameters {
    QDateTime endOfWeekOne;
    const Timezone* zone = nullptr; ///< By whose wall clock a week lasts seven days.
    int lowestWeek = 0;
    int highestWeek = 0;
};

NflWeekParameters NFL_WEEK_PARAMETERS() {
    const Settings& settings = Settings::instance();
    const QDate day(settings.integer("season/weekOneEndYear"), settings.integer("season/weekOneEndMonth"),
                    settings.integer("season/weekOneEndDay"));
    return {QDateTime(day, QTime(settings.integer("season/weekOneEndHour"), 0), Qt::UTC),
            Timezones::getTimezoneByAbbreviation(settings.text("season/timezone")),
            settings.integer("season/lowestWeek"), settings.integer("season/highestWeek")};
}

} // namespace

int calculateNflWeek(qint64 instant) {
    const NflWeekParameters season = NFL_WEEK_PARAMETERS();
    // Without a known zone or a valid date there is nothing to count from.
    if (!season.zone || !season.endOfWeekOne.isValid())
        return season.lowestWeek;
    const auto wallClock = [&](qint64 at) {
        // Adding the offset in force at each instant keeps the turnover at the same hour on the
        // zone's clocks; plain elapsed time would shift it by an hour once daylight saving ends.
        return static_cast<double>(at) + season.zone->offsetAt(at) * MILLISECONDS_PER_HOUR;
    };
    // Exactly at the end of week one this is 1. Three days later it is 1.43, which rounds up to
    // week 2; eight days before, it is -0.14, which rounds down to week -1.
    const double weeks = (wallClock(instant) - wallClock(season.endOfWeekOne.toMSecsSinceEpoch())) / WEEK + 1;
    // Rounding away from 0 leaves week 0 a single instant: week -1 is followed by week 1.
    const int week = truncateToInt(weeks > 0 ? std::ceil(weeks) : std::floor(weeks));
    return std::max(season.lowestWeek, std::min(week, season.highestWeek));
}

int calculateNflWeek() {
    return calculateNflWeek(Global::currentTime());
}

int adviceWeek() {
    return std::max(1, LeagueConfiguration::instance().nflWeek());
}

} // namespace tessellor
