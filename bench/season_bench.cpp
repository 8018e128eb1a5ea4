#include "sums.h"

#include "engines/recommend_draft_picks.h"
#include "projections/manual_players.h"
#include "support/engines/engines_test.h"

namespace tessellor {
namespace {

/// The default preset before week 1, with the rosters of the sample league.
struct PresetWorld : EnginesWorld {
    explicit PresetWorld(int picksMade) : EnginesWorld(SampleSize::Full) {
        loadDraft(picksMade);
        const std::vector<Team> drafted = league.teams();
        const QString rosterState = league.rosterState();

        league.clear();
        league.setNflWeek(-1);
        league.setDefaultData();
        league.setRosterState(rosterState);
        fillManualLeaguePlayers();
        for (int team = 0; team < league.numOfTeams(); ++team)
            league.getTeam(team)->roster = drafted[team].roster;
        calculate();
    }
};

constexpr int WHOLE_DRAFT = 12 * 18;

void fullSeason(benchmark::State& state) {
    PresetWorld world(WHOLE_DRAFT);
    const SumsCounter sums(state);
    for ([[maybe_unused]] auto iteration : state)
        world.runStages();
}
BENCHMARK(fullSeason)->Name("Season/Full")->Unit(benchmark::kMicrosecond);

/// Team 0 swaps its first back for one of the two best free backs, by turns, and has its chance worked out again.
void swapBacks(benchmark::State& state, EnginesWorld& world) {
    const int position = world.league.getPositionID("RB");
    const int slot = world.simulator.teamRosters.getRosterSlot(0, world.playersOf(0, position).front());
    std::vector<int> changedPositions;
    int rank = 0;

    const SumsCounter sums(state);
    for ([[maybe_unused]] auto iteration : state) {
        rank = 1 - rank;
        world.simulator.teamRosters.setPlayer(0, slot,
                                              {world.simulator.freeAgents.getFreeAgent(position, rank).playerID});
        changedPositions.assign(1, position);
        benchmark::DoNotOptimize(InSeasonCalculator::Stage3::run(0, changedPositions, false).data());
    }
}

void whatIf(benchmark::State& state) {
    PresetWorld world(WHOLE_DRAFT);
    swapBacks(state, world);
}
BENCHMARK(whatIf)->Name("Season/WhatIf")->Unit(benchmark::kMicrosecond);

/// The sample league in a week of its season: in week 14, the last of the regular season, one week's games decide the
/// standings; in week 13 they do too, after a week whose results go with each team's points; in week 12 the weeks to
/// come count as a whole, as in week 6.
void whatIfInWeek(benchmark::State& state, int week) {
    EnginesWorld world(SampleSize::Full);
    world.load({.week = week});
    world.calculate();
    swapBacks(state, world);
}
BENCHMARK_CAPTURE(whatIfInWeek, week6, 6)->Name("Season/WhatIfInWeek6")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(whatIfInWeek, week12, 12)->Name("Season/WhatIfInWeek12")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(whatIfInWeek, week13, 13)->Name("Season/WhatIfInWeek13")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(whatIfInWeek, week14, 14)->Name("Season/WhatIfInWeek14")->Unit(benchmark::kMicrosecond);

/// A league of another shape in a week of its season, which should cost about what the sample league does, whatever
/// its places, divisions and criterion: week 8, weeks 10 to 12, three to five weeks before the playoffs, and early
/// weeks by victory points, whose weeks to come are summed value by value.
struct Shape {
    int week = 8;
    int teams = 12;
    int playoffTeams = 6;
    int divisions = 3;
    const QString* criterion = &RegSeasonWinCriteria::WINS;
};

void whatIfInShape(benchmark::State& state, const Shape& shape) {
    EnginesWorld world(SampleSize::Full);
    world.load(
        {.week = shape.week, .teams = shape.teams, .divisions = shape.divisions, .playoffTeams = shape.playoffTeams});
    world.league.setRegSeasonWinCriteria(*shape.criterion);
    world.calculate();
    swapBacks(state, world);
}
BENCHMARK_CAPTURE(whatIfInShape, threePlaces, {.playoffTeams = 3})
    ->Name("Season/WhatIfInWeek8With3Places")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(whatIfInShape, sixteenTeams4, {.teams = 16, .playoffTeams = 4, .divisions = 4})
    ->Name("Season/WhatIfInWeek8Of16With4Places")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(whatIfInShape, sixteenTeams6, {.teams = 16, .playoffTeams = 6, .divisions = 4})
    ->Name("Season/WhatIfInWeek8Of16With6Places")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(whatIfInShape, week10, {.week = 10})->Name("Season/WhatIfInWeek10")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(whatIfInShape, week11, {.week = 11})->Name("Season/WhatIfInWeek11")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(whatIfInShape, week10FourPlaces, {.week = 10, .playoffTeams = 4})
    ->Name("Season/WhatIfInWeek10With4Places")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(whatIfInShape, week10SixteenTeams5, {.week = 10, .teams = 16, .playoffTeams = 5, .divisions = 4})
    ->Name("Season/WhatIfInWeek10Of16With5Places")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(whatIfInShape, week12FourteenTeams4, {.week = 12, .teams = 14, .playoffTeams = 4})
    ->Name("Season/WhatIfInWeek12Of14With4Places")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(whatIfInShape, victoryPoints, {.week = 8, .criterion = &RegSeasonWinCriteria::VICTORY_POINTS})
    ->Name("Season/WhatIfInWeek8ByVictoryPoints")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(whatIfInShape, victoryPointsSixteenTeams,
                  {.week = 2, .teams = 16, .divisions = 4, .criterion = &RegSeasonWinCriteria::VICTORY_POINTS})
    ->Name("Season/WhatIfInWeek2Of16ByVictoryPoints")
    ->Unit(benchmark::kMicrosecond);

void draftCandidate(benchmark::State& state) {
    constexpr int PICKS_MADE = 36;
    const PresetWorld world(PICKS_MADE);
    RecommendDraftPicks::init();
    int candidate = 0;

    const SumsCounter sums(state);
    for ([[maybe_unused]] auto iteration : state)
        RecommendDraftPicks::recommendPick(PICKS_MADE + 1, candidate++ % RecommendDraftPicks::iterationsPerPick());
}
BENCHMARK(draftCandidate)->Name("Draft/Candidate")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tessellor
