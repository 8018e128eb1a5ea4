#include "sums.h"

#include "league/results/distribution.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace tessellor {

namespace {

/// The map of two equal grids onto one of twice their span.
constexpr SumMap halvingMap() {
    SumMap map{};
    for (int i = 0; i < BINS; ++i) {
        for (int j = 0; j < BINS; ++j)
            map[i][j] = static_cast<std::uint8_t>((i + j) / 2);
    }
    return map;
}

void floorSum() {
    static SumMap map = halvingMap();
    static Distribution a = ZERO_DIST;
    static Distribution b = ZERO_DIST;
    benchmark::DoNotOptimize(map);
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);

    Distribution r{};
    for (int i = 0; i < BINS; ++i) {
        for (int j = 0; j < BINS; ++j)
            r[map[i][j]] += a[i] * b[j];
    }
    benchmark::DoNotOptimize(r);
}

/// The best of several rounds, since other work on the machine can only slow one down.
double measureSecondsPerSum() {
    constexpr int ROUNDS = 10;
    constexpr int SUMS_PER_ROUND = 50'000;
    std::clock_t best = std::numeric_limits<std::clock_t>::max();
    for (int round = 0; round < ROUNDS; ++round) {
        const std::clock_t start = std::clock();
        for (int sum = 0; sum < SUMS_PER_ROUND; ++sum)
            floorSum();
        best = std::min(best, std::clock() - start);
    }
    return static_cast<double>(best) / CLOCKS_PER_SEC / SUMS_PER_ROUND;
}

void sum(benchmark::State& state) {
    const SumsCounter sums(state);
    for ([[maybe_unused]] auto iteration : state)
        floorSum();
}
BENCHMARK(sum)->Name("Floor/Sum");

} // namespace

double secondsPerSum() {
    static const double seconds = measureSecondsPerSum();
    return seconds;
}

SumsCounter::~SumsCounter() {
    const double seconds = static_cast<double>(std::clock() - _start) / CLOCKS_PER_SEC;
    _state.counters["sums"] = {seconds / secondsPerSum(), benchmark::Counter::kAvgIterations};
}

} // namespace tessellor
