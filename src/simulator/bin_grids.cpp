/*
 * Lays out the value grids on which the simulator's distributions rest, and the maps that tell in
 * which bin the sum of two bins falls. Positions come first, then the lineup's slots are added
 * pairwise up to a team total, then weeks are added up to a season. Each stage reads from
 * `Projections` what the one before has stored there, so their order is fixed. Lineup sums and
 * season sums share one run of map levels, the lineup's first.
 */
#include "simulator/bin_grids.h"

#include "league/results/projections.h"
#include "league/setup/league_configuration.h"
#include "simulator/distribution_math.h"
#include "simulator/standings.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tessellor {

namespace {

// A sum hardly ever reaches the total of its operands' extremes, so its grid is narrower than that, which keeps the
// sixteen bins where the probability is.
constexpr double SHRINK_PER_SLOT = 0.973;
constexpr double SHRINK_PER_WEEK = 0.978;
constexpr double LOWEST_SHARE = 0.1;
constexpr double LOWEST_SHARE_RISE_PER_WEEK = 0.2 / NFL_WEEKS;

/// The bins of a flex slot's positions are compared by index, so they must all lie on one grid.
void raiseFlexPositions(std::vector<double>& tops) {
    // Slots can share positions, so one pass may not be enough. With slots {0, 1} and {1, 2} and
    // tops 20, 10 and 30, the first pass gives 20, 30, 30 and the second 30, 30, 30; the third
    // changes nothing and ends the loop.
    for (bool changed = true; changed;) {
        changed = false;
        for (const std::vector<int>& slot : LeagueConfiguration::instance().lineupRequirements()) {
            double highest = 0;
            // `at` throws for a position without a top, which lets the loop below index unchecked.
            for (const int position : slot)
                highest = std::max(highest, tops.at(position));
            for (const int position : slot) {
                changed = changed || tops[position] < highest;
                tops[position] = highest;
            }
        }
    }
}

void storeSumMap(int level, const BinValues& a, const BinValues& b, const BinValues& sum) {
    BinTops tops;
    // The edge between two bins lies midway between their values: 11 for the values 10 and 12.
    for (int bin = 0; bin < MAX_BIN; ++bin)
        tops[bin] = (sum[bin] + sum[bin + 1]) / 2;

    SumMap map;
    for (int i = 0; i < BINS; ++i) {
        for (int j = 0; j < BINS; ++j)
            map[i][j] = static_cast<std::uint8_t>(binOf(a[i] + b[j], tops));
    }
    Projections::instance().setF4Level(level, map);
}

/// The slots queue up, and each sum of the next two joins the end of the queue; the last is the team's total.
void buildLineupTree() {
    struct Operand {
        BinValues values;
        // The plain sum of the slots' highest values. It is kept apart from the last grid value,
        // which is already shrunk, so that shrinking does not compound from sum to sum.
        double top;
        int slotCount;
    };

    Projections& projections = Projections::instance();
    std::vector<Operand> queue;
    for (const std::vector<int>& slot : LeagueConfiguration::instance().lineupRequirements()) {
        // The first position can stand for the whole slot, since `raiseFlexPositions` has put the
        // others on the same grid.
        const BinValues& values = projections.getBinValues(slot.at(0));
        queue.push_back({values, values[MAX_BIN], 1});
    }
    if (queue.size() < 2)
        throw std::runtime_error("A lineup needs at least two slots.");

    // Four slots give the sums 0+1, 2+3 and 4+5, stored as levels 0, 1 and 2; in general there is
    // one level fewer than there are slots.
    for (std::size_t next = 0; next + 1 < queue.size(); next += 2) {
        // Copies, because the `push_back` below may move the queue's elements.
        const Operand a = queue[next];
        const Operand b = queue[next + 1];
        const double top = a.top + b.top;
        const int slotCount = a.slotCount + b.slotCount;
        // For two slots with tops 20 and 30 the grid runs from 5 to 0.973² × 50, about 47.3.
        const BinValues values = evenGrid(LOWEST_SHARE * top, std::pow(SHRINK_PER_SLOT, slotCount) * top);
        storeSumMap(static_cast<int>(next / 2), a.values, b.values, values);
        queue.push_back({values, top, slotCount});
    }
    projections.setTeamBinValues(queue.back().values);
}

/// Adds the regular season up week by week. `weekGrid(week)` is the grid of one week, and `totalGrid(week, top)` that
/// of the total through it, given the sum of the weeks' highest values. Returns the grid of the whole season.
template <typename WeekGrid, typename TotalGrid>
BinValues buildSeasonLevels(WeekGrid weekGrid, TotalGrid totalGrid) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    Projections& projections = Projections::instance();

    BinValues total = weekGrid(1);
    double top = total[MAX_BIN];
    projections.setBinValues(seasonToDateRow(), total);
    for (int week = 2; week <= league.numRegSeasonWeeks(); ++week) {
        const BinValues added = weekGrid(week);
        top += added[MAX_BIN];
        const BinValues sum = totalGrid(week, top);
        storeSumMap(seasonLevel(week), total, added, sum);
        SumTables::instance().setGrids(seasonLevel(week), {total, added, sum});
        total = sum;
        // The row ends up with the total through the last week before the current one: in week 5
        // that of four weeks. In weeks 1 and 2 it keeps the first week's grid.
        if (week < league.nflWeek())
            projections.setBinValues(seasonToDateRow(), total);
    }
    projections.setBinValues(fullSeasonRow(), total);
    return total;
}

void buildPointSeason() {
    Projections& projections = Projections::instance();
    // Every week has the team's grid, so `buildLineupTree` must have stored it by now.
    const auto weekGrid = [&](int) { return projections.TeamBinValues(); };
    const auto totalGrid = [](int week, double top) {
        // The total spreads less, relative to its size, as weeks are added, so both ends move
        // inwards. With 100 as the team's highest value, the third week's grid ends at 0.978² ×
        // 300, about 287.
        return evenGrid((LOWEST_SHARE + LOWEST_SHARE_RISE_PER_WEEK * (week - 1)) * top,
                        std::pow(SHRINK_PER_WEEK, week - 1) * top);
    };
    projections.setSeasonBinValues(buildSeasonLevels(weekGrid, totalGrid));
}

void buildVictoryPointSeason() {
    const VictoryPointRules& rules = LeagueConfiguration::instance().victoryPointRules();
    const auto gridForGames = [&](int games) {
        return evenGrid(0, victoryPointsForRank(rules, 0) + rules.pointsPerWin * games);
    };

    // `weekGrid` raises this while `buildSeasonLevels` runs, so the rows for single weeks can only
    // be stored afterwards.
    int mostGames = 1;
    const auto weekGrid = [&](int week) {
        const int games = gamesPerTeam(week);
        mostGames = std::max(mostGames, games);
        return gridForGames(games);
    };
    buildSeasonLevels(weekGrid, [](int week, double top) {
        const double shrink = std::pow(SHRINK_PER_WEEK, week - 1);
        // Cuts the same amount off both ends: a top of 30 in week 3 gives about 1.3 to 28.7.
        return evenGrid((1 - shrink) * top, shrink * top);
    });
    for (int games = 1; games <= mostGames; ++games)
        Projections::instance().setBinValues(victoryPointWeekRow(games), gridForGames(games));
}

} // namespace

void buildBinGrids(std::vector<double> positionTops) {
    SumTables::instance().clearGrids();
    raiseFlexPositions(positionTops);
    for (int position = 0; position < std::ssize(positionTops); ++position)
        Projections::instance().setBinValues(position, evenGrid(0, positionTops[position]));
    buildLineupTree();

    // Under any other criterion no season grids, rows or levels are stored.
    if (winCriterion() == WinCriterion::FantasyPoints)
        buildPointSeason();
    else if (winCriterion() == WinCriterion::VictoryPoints)
        buildVictoryPointSeason();
    SumTables::instance().rebuild();
}

BinValues evenGrid(double lowest, double highest) {
    BinValues values;
    // From 0 to 30 the values are 0, 2, 4 and so on up to 30.
    for (int bin = 0; bin < BINS; ++bin)
        values[bin] = lowest + (highest - lowest) * bin / MAX_BIN;
    return values;
}

int seasonToDateRow() {
    return static_cast<int>(LeagueConfiguration::instance().positions().size());
}

int fullSeasonRow() {
    return seasonToDateRow() + 1;
}

// With six positions in rows 0 to 5, the season to date is row 6, the full season row 7 and a week
// of one game row 8. `games` must be at least 1, or the row would be one of those before.
int victoryPointWeekRow(int games) {
    return fullSeasonRow() + games;
}

int seasonLevel(int week) {
    const int lineupLevels = static_cast<int>(LeagueConfiguration::instance().lineupRequirements().size()) - 1;
    // Nine slots take levels 0 to 7, so week 2 gets level 8. Week 1 has no level of its own; it
    // would give the lineup's last.
    return lineupLevels + week - 2;
}

} // namespace tessellor
