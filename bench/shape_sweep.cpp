#include "shape_sweep.h"

#include "projections/manual_players.h"
#include "support/engines/engines_test.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TESSELLOR_CALLGRIND 1
#endif

namespace tessellor {
namespace {

constexpr int REGULAR_WEEKS = 14;
constexpr int FEWEST_TEAMS = 10;
constexpr int MOST_TEAMS = 16;
/// One division is a league without any.
constexpr std::array DIVISIONS = {0, 2, 3, 4};
/// A week of each span of weeks left in which the season is worked out in its own way, and the weeks either side of
/// the few-place couplings.
constexpr std::array COARSE_WEEKS = {2, 5, 8, 9, 10, 12, 13, 14};

struct Criterion {
    const char* name;
    const QString* value;
};
const std::array<Criterion, 3> CRITERIA = {{{"Wins", &RegSeasonWinCriteria::WINS},
                                            {"Points", &RegSeasonWinCriteria::FANTASY_POINTS},
                                            {"VictoryPoints", &RegSeasonWinCriteria::VICTORY_POINTS}}};

struct Options {
    bool coarse = false;
    bool trades = false;
    int part = 0;
    int parts = 1;
    QRegularExpression filter{"."};
};

/// Counts what runs between its start and its end as one labelled dump under callgrind; elsewhere, its processor time.
class Count {
public:
    explicit Count(std::string label) : _label(std::move(label)) {
#ifdef TESSELLOR_CALLGRIND
        CALLGRIND_START_INSTRUMENTATION;
        CALLGRIND_ZERO_STATS;
#endif
        _start = std::clock();
    }
    Count(const Count&) = delete;
    Count& operator=(const Count&) = delete;

    /// Over `times` runs.
    void end(int times) {
        const double seconds = static_cast<double>(std::clock() - _start) / CLOCKS_PER_SEC;
#ifdef TESSELLOR_CALLGRIND
        // The label is read when the request is made, so it must outlive the statement that makes it.
        const std::string dump = "shape " + _label + " " + std::to_string(times);
        CALLGRIND_DUMP_STATS_AT(dump.c_str());
        CALLGRIND_STOP_INSTRUMENTATION;
#endif
        std::printf("%s %d %.9f\n", _label.c_str(), times, seconds / times);
        std::fflush(stdout);
    }

private:
    std::string _label;
    std::clock_t _start;
};

constexpr int COUNTED_WHAT_IFS = 2;

/// As `Season/WhatIf` does: team 0 exchanges its first back for one of the two best free backs, by turns, and has its
/// chance worked out again. One exchange warms up; the next two, one with each back, are counted.
void countWhatIfs(EnginesWorld& world, const std::string& label) {
    const int position = world.league.getPositionID("RB");
    const int slot = world.simulator.teamRosters.getRosterSlot(0, world.playersOf(0, position).front());
    std::vector<int> changedPositions;
    const auto exchange = [&](int rank) {
        world.simulator.teamRosters.setPlayer(0, slot,
                                              {world.simulator.freeAgents.getFreeAgent(position, rank).playerID});
        changedPositions.assign(1, position);
        return InSeasonCalculator::Stage3::run(0, changedPositions, false).size();
    };
    std::size_t seen = exchange(1);
    Count count(label);
    for (int rank = 0; rank < COUNTED_WHAT_IFS; ++rank)
        seen += exchange(rank);
    count.end(COUNTED_WHAT_IFS);
    if (seen == 0)
        std::fprintf(stderr, "%s: no chances\n", label.c_str());
}

/// As `Trades/OneForOne` does: every trade of one of the user's players for one of another team's.
void countTradeSearch(EnginesWorld& world, const std::string& label) {
    RecommendTrades& finder = world.engines.tradeFinder;
    Count count(label);
    finder.clear();
    finder.calculateRuntime(world.widestSearch(1));
    finder.startTradeRecommendations();
    world.finishRun();
    count.end(1);
}

std::string shapeLabel(const char* criterion, int teams, int week, int divisions, int places) {
    char text[96];
    std::snprintf(text, sizeof text, "%s/%dteams/week%d/%ddivisions/%dplaces", criterion, teams, week, divisions,
                  places);
    return text;
}

/// The references, in the same process and in the same way: `Season/WhatIf`'s league before the season, and the
/// sample league's week 6 for the trades.
void countReferences(const Options& options) {
    {
        EnginesWorld world(SampleSize::Full);
        constexpr int WHOLE_DRAFT = 12 * 18;
        world.loadDraft(WHOLE_DRAFT);
        const std::vector<Team> drafted = world.league.teams();
        const QString rosterState = world.league.rosterState();
        world.league.clear();
        world.league.setNflWeek(-1);
        world.league.setDefaultData();
        world.league.setRosterState(rosterState);
        fillManualLeaguePlayers();
        for (int team = 0; team < world.league.numOfTeams(); ++team)
            world.league.getTeam(team)->roster = drafted[team].roster;
        world.calculate();
        countWhatIfs(world, "Season/WhatIf");
    }
    if (options.trades) {
        EnginesWorld world(SampleSize::Full);
        world.load({.week = 6});
        world.calculate();
        world.platform.clock.setCostOfReading(10ms);
        countTradeSearch(world, "Trades/OneForOne");
    }
}

int parse(int argc, char** argv, Options& options) {
    for (int index = 1; index < argc; ++index) {
        const char* argument = argv[index];
        if (std::strcmp(argument, "--coarse") == 0)
            options.coarse = true;
        else if (std::strcmp(argument, "--trades") == 0)
            options.trades = true;
        else if (std::sscanf(argument, "--part=%d/%d", &options.part, &options.parts) == 2 && options.parts > 0 &&
                 options.part >= 0 && options.part < options.parts)
            continue;
        else if (argument[0] != '-')
            options.filter.setPattern(argument);
        else {
            std::fprintf(stderr,
                         "usage: benchmarks --sweep [--coarse] [--trades] [--part=I/N] [FILTER]\n"
                         "Counts a what-if, and with --trades a one-for-one trade search, in every league shape whose\n"
                         "name (such as VictoryPoints/16teams/week2/3divisions/4places) FILTER finds.\n");
            return 1;
        }
    }
    if (!options.filter.isValid()) {
        std::fprintf(stderr, "not a pattern: %s\n", qPrintable(options.filter.pattern()));
        return 1;
    }
    return 0;
}

} // namespace

int runShapeSweep(int argc, char** argv) {
    Options options;
    if (const int failed = parse(argc, argv, options); failed != 0)
        return failed;
    // The references belong to the last part, which the leagues of the grid reach last.
    if (options.part == options.parts - 1)
        countReferences(options);

    int load = 0;
    for (int teams = FEWEST_TEAMS; teams <= MOST_TEAMS; ++teams) {
        for (int week = 1; week <= REGULAR_WEEKS; ++week) {
            if (options.coarse && std::ranges::find(COARSE_WEEKS, week) == COARSE_WEEKS.end())
                continue;
            std::vector<std::array<int, 3>> shapes; // criterion, divisions, places
            for (int criterion = 0; criterion < std::ssize(CRITERIA); ++criterion) {
                for (const int divisions : DIVISIONS) {
                    for (int places = 2; places <= teams / 2; ++places) {
                        if (options.coarse && places > 4 && places != teams / 2)
                            continue;
                        const std::string label = shapeLabel(CRITERIA[criterion].name, teams, week, divisions, places);
                        if (options.filter.match(QString::fromStdString(label)).hasMatch())
                            shapes.push_back({criterion, divisions, places});
                    }
                }
            }
            if (shapes.empty() || load++ % options.parts != options.part)
                continue;
            EnginesWorld world(SampleSize::Full);
            world.load({.week = week, .teams = teams, .divisions = 0, .regularWeeks = REGULAR_WEEKS});
            world.calculate();
            // A trade search's slices end after a few hundred moves, as they do in real time with the quick pacing.
            if (options.trades)
                world.platform.clock.setCostOfReading(10ms);
            for (const auto& [criterion, divisions, places] : shapes) {
                divide(world.league, divisions);
                world.league.setNumPlayoffTeams(places);
                world.league.setRegSeasonWinCriteria(*CRITERIA[criterion].value);
                // The distributions follow the playoff rounds, which the places set.
                world.buildDistributions();
                world.fillRosters();
                world.runStages();
                const std::string label = shapeLabel(CRITERIA[criterion].name, teams, week, divisions, places);
                countWhatIfs(world, label);
                if (options.trades) {
                    world.fillRosters();
                    world.runStages();
                    countTradeSearch(world, label + "/trades");
                }
            }
        }
    }
    return 0;
}

} // namespace tessellor
