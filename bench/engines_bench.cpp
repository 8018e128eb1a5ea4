#include "sums.h"

#include "support/engines/engines_test.h"

namespace tessellor {
namespace {

/// The sample league in a week of its season, week 6 unless told. Its clock moves on as it is read, so that a slice
/// ends after a few hundred moves, as it does in real time with the quick pacing.
struct MidSeasonWorld : EnginesWorld {
    explicit MidSeasonWorld(int week = 6) : EnginesWorld(SampleSize::Full) {
        load({.week = week});
        calculate();
        platform.clock.setCostOfReading(10ms);
    }
};

void waiverSearch(benchmark::State& state) {
    MidSeasonWorld world;
    const SumsCounter sums(state);
    for ([[maybe_unused]] auto iteration : state)
        world.searchWaivers(WaiverType::OTHER_WAIVER_BBID);
}
BENCHMARK(waiverSearch)->Name("Waivers/Search")->Unit(benchmark::kMillisecond);

/// The widest search of `width` players a side, in the week.
void tradeSearch(benchmark::State& state, int width, int week = 6) {
    MidSeasonWorld world(week);
    RecommendTrades& finder = world.engines.tradeFinder;
    const SumsCounter sums(state);
    for ([[maybe_unused]] auto iteration : state) {
        finder.clear();
        finder.calculateRuntime(world.widestSearch(width));
        finder.startTradeRecommendations();
        world.finishRun();
    }
    state.counters["trades"] = static_cast<double>(finder.numberPossibleTrades()[0]);
}
BENCHMARK_CAPTURE(tradeSearch, one, 1)->Name("Trades/OneForOne")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tradeSearch, oneInWeek13, 1, 13)->Name("Trades/OneForOneInWeek13")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tradeSearch, two, 2)->Name("Trades/TwoForTwo")->Unit(benchmark::kSecond)->Apply(repeatLongRuns);

} // namespace
} // namespace tessellor
