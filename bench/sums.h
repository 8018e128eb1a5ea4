#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace tessellor {

/// Keeps a benchmark's processor time per iteration as the counter `seconds`, from which the run's table of sums is
/// made (`SumsReporter`). Under callgrind it also counts the instructions of the loop alone. Declare it just before the
/// loop.
class SumsCounter {
public:
    explicit SumsCounter(benchmark::State& state);
    SumsCounter(const SumsCounter&) = delete;
    SumsCounter& operator=(const SumsCounter&) = delete;
    ~SumsCounter();

private:
    benchmark::State& _state;
    std::clock_t _start;
};

/// For a benchmark that takes seconds: fewer repetitions, each long enough to average over the machine's spells, and
/// under callgrind only one.
void repeatLongRuns(benchmark::internal::Benchmark* benchmark);

/// For a benchmark that times itself: its total time over all iterations.
void recordSeconds(benchmark::State& state, double seconds);

/// Shows every repetition as it ends, and at the end the table of sums. A sum is the time of `Floor/Sum`, the plainest
/// way to add two distributions, taken as the median of its repetitions in this run. Since the repetitions of all
/// benchmarks are interleaved, the unit sees the machine as the others do. Each figure is a benchmark's median over its
/// repetitions, with their range: that of `Floor/Sum` shows how far one repetition may stray.
class SumsReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

private:
    struct Measured {
        std::string name;
        std::int64_t order = 0; ///< Where the benchmark was registered.
        std::vector<double> seconds;
    };
    std::vector<Measured> _measured;
};

} // namespace tessellor
