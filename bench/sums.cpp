/*
 * Times a plain sum of two distributions and states the other benchmarks' times as multiples of
 * it. A SumsCounter, or a direct call of recordSeconds, leaves the counter `seconds` on a
 * benchmark's state. The library hands finished repetitions to ReportRuns, which gathers that
 * counter by benchmark name, and Finalize turns what was gathered into the table. The table
 * therefore needs `Floor/Sum` among the benchmarks that run.
 */
#include "sums.h"

#include "league/results/distribution.h"

#include <algorithm>
#include <cstdio>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TESSELLOR_CALLGRIND 1
#endif

namespace tessellor {

namespace {

// Both the name registered below and the one that Finalize looks up, so the two must stay the
// same.
constexpr const char* UNIT = "Floor/Sum";

/// The map of two equal grids onto one of twice their span.
constexpr SumMap halvingMap() {
    SumMap map{};
    // The highest index is (2 * BINS - 2) / 2 = BINS - 1, so each pair of bins lands within the
    // grid.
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
    // The compiler must now take the inputs as unknown, so it cannot work the sum out beforehand.
    benchmark::DoNotOptimize(map);
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);

    Distribution r{};
    for (int i = 0; i < BINS; ++i) {
        for (int j = 0; j < BINS; ++j)
            r[map[i][j]] += a[i] * b[j];
    }
    // Without a use of the result the compiler could drop the loops, and the unit would time
    // nothing.
    benchmark::DoNotOptimize(r);
}

void sum(benchmark::State& state) {
    const SumsCounter sums(state);
    for ([[maybe_unused]] auto iteration : state)
        floorSum();
}
BENCHMARK(sum)->Name(UNIT);

// Takes a copy, since it sorts, and needs at least one value: an entry of `_measured` gets its
// first as soon as it is made. {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// Three significant digits at most, with thousands apart.
std::string sumsText(double sums) {
    if (sums < 10) {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", sums);
        return text;
    }
    double rounded = sums;
    double scale = 1;
    // 1234567 comes down to 123.4567 with a scale of 10000, which prints as 1,230,000.
    while (rounded >= 1000) {
        rounded /= 10;
        scale *= 10;
    }
    std::string digits = std::to_string(static_cast<long long>(std::llround(rounded) * scale));
    // Goes from the right, so that a comma put in does not move the places still to come.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

std::string timeText(double seconds) {
    const char* units[] = {"s", "ms", "us", "ns"};
    int unit = 0;
    // 0.00025 s becomes 0.25 ms and then 250 us. Nanoseconds are the last unit, so a shorter time
    // stays a fraction of one.
    while (unit < 3 && seconds < 1) {
        seconds *= 1000;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.3g %s", seconds, units[unit]);
    return text;
}

} // namespace

SumsCounter::SumsCounter(benchmark::State& state) : _state(state) {
#ifdef TESSELLOR_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
#endif
    // Read last, so that the requests to callgrind above stay out of the time.
    _start = std::clock();
}

SumsCounter::~SumsCounter() {
#ifdef TESSELLOR_CALLGRIND
    // The dump names the iterations that its instructions were spent on. The label is read when the request is made,
    // after the statement that hands it over has ended, so it must outlive that statement.
    const std::string label = "iterations " + std::to_string(_state.iterations());
    CALLGRIND_DUMP_STATS_AT(label.c_str());
    CALLGRIND_STOP_INSTRUMENTATION;
#endif
    recordSeconds(_state, static_cast<double>(std::clock() - _start) / CLOCKS_PER_SEC);
}

void repeatLongRuns(benchmark::internal::Benchmark* benchmark) {
#ifdef TESSELLOR_CALLGRIND
    // Zero in an ordinary run, even where the header was found at build time, so such a run still
    // gets its three repetitions.
    if (RUNNING_ON_VALGRIND)
        return;
#endif
    benchmark->Repetitions(3);
}

void recordSeconds(benchmark::State& state, double seconds) {
    // The library divides this total by the iterations, so ReportRuns reads seconds per iteration.
    state.counters["seconds"] = {seconds, benchmark::Counter::kAvgIterations};
}

void SumsReporter::ReportRuns(const std::vector<Run>& reports) {
    std::vector<Run> repetitions;
    for (const Run& run : reports) {
        // Aggregates, failed runs and runs without the counter are neither shown nor measured.
        if (run.run_type != Run::RT_Iteration || run.error_occurred || !run.counters.contains("seconds"))
            continue;
        repetitions.push_back(run);
        // Without the settings that the library appends, such as "/repeats:3".
        const std::string name =
            run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
        // Interleaved repetitions of one benchmark arrive apart, so they are joined by name.
        auto measured = std::ranges::find(_measured, name, &Measured::name);
        if (measured == _measured.end())
            measured =
                _measured.insert(_measured.end(), {name, run.family_index * 1000 + run.per_family_instance_index, {}});
        measured->seconds.push_back(run.counters.at("seconds").value);
    }
    // The aggregates that the library adds are left out: the table below says the same in sums.
    if (!repetitions.empty())
        ConsoleReporter::ReportRuns(repetitions);
}

void SumsReporter::Finalize() {
    std::FILE* out = stdout;
    const auto unit = std::ranges::find(_measured, std::string(UNIT), &Measured::name);
    if (unit == _measured.end()) {
        std::fprintf(out, "\nNo sums without %s.\n", UNIT);
        return;
    }
    const double secondsPerSum = median(unit->seconds);
    std::fprintf(out, "\nIn sums: a sum is %s, the median of the %zu repetitions of %s in this run.\n\n",
                 timeText(secondsPerSum).c_str(), unit->seconds.size(), UNIT);
    // Entries stand in the order of their first report, which interleaving shuffles. Family 2,
    // instance 3 has the order 2003. Sorting moves the entries, so `unit` no longer points to its
    // own from here on.
    std::ranges::sort(_measured, {}, &Measured::order);
    std::fprintf(out, "%-36s %14s %30s %12s\n", "benchmark", "sums", "range over repetitions", "per iteration");
    for (const Measured& measured : _measured) {
        const auto [lowest, highest] = std::ranges::minmax(measured.seconds);
        const std::string range = sumsText(lowest / secondsPerSum) + " - " + sumsText(highest / secondsPerSum) + " (" +
                                  std::to_string(measured.seconds.size()) + ")";
        // With a sum of 2 us, a median of 3 ms shows as 1,500.
        std::fprintf(out, "%-36s %14s %30s %12s\n", measured.name.c_str(),
                     sumsText(median(measured.seconds) / secondsPerSum).c_str(), range.c_str(),
                     timeText(median(measured.seconds)).c_str());
    }
    std::fflush(out);
}

} // namespace tessellor
