#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

namespace tessellor {

/// How long `Floor/Sum` takes on this machine.
double secondsPerSum();

/// Reports a benchmark's processor time per iteration as the counter `sums`. A sum is the time of `Floor/Sum`, the
/// plainest way to add two distributions, so the figure compares between machines. Declare it just before the loop.
class SumsCounter {
public:
    explicit SumsCounter(benchmark::State& state) : _state(state) {}
    SumsCounter(const SumsCounter&) = delete;
    SumsCounter& operator=(const SumsCounter&) = delete;
    ~SumsCounter();

private:
    benchmark::State& _state;
    std::clock_t _start = std::clock();
};

} // namespace tessellor
