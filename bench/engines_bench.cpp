#include "sums.h"

#include "support/engines/engines_test.h"

namespace tessellor {
namespace {

/// The sample league in week 6. Its clock moves on as it is read, so that a slice ends after a few hundred moves, as
/// it does in real time with the quick pacing.
struct MidSeasonWorld : EnginesWorld {
    MidSeasonWorld() : EnginesWorld(SampleSize::Full) {
        load({.week = 6});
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

void tradeSearch(benchmark::State& state, int width) {
    MidSeasonWorld world;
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
BENCHMARK_CAPTURE(tradeSearch, two, 2)->Name("Trades/TwoForTwo")->Unit(benchmark::kSecond)->Apply(repeatLongRuns);

} // namespace
} // namespace tessellor
