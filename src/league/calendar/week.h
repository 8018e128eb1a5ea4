#pragma once

namespace tessellor {

/// Weeks of the professional regular season, and so the highest week number.
inline constexpr int NFL_WEEKS = 17;
/// Seasons after this one that dynasty and keeper leagues look ahead to.
inline constexpr int ADDITIONAL_YEARS_PROJECTED = 2;

// Per-week tables are indexed by "week index": the weeks themselves, and three indexes that stand for a longer period.
inline constexpr int SEASON_TOTAL_WEEK = 0; ///< What is left of this season.
inline constexpr int NEXT_YEAR_WEEK = NFL_WEEKS + 2;
inline constexpr int YEAR_PLUS_TWO_WEEK = NFL_WEEKS + 3;
/// The size of a table with one entry per week index.
inline constexpr int WEEK_INDEXES = YEAR_PLUS_TWO_WEEK + 1;

constexpr bool isWeekIndex(int week) {
    return week >= 0 && week < WEEK_INDEXES;
}

/// A week index where it stands beside a team index, so that the two cannot be swapped: `Week{5}`.
struct Week {
    constexpr explicit Week(int weekIndex) : index(weekIndex) {}

    int index;
};

} // namespace tessellor
