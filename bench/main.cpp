#include "shape_sweep.h"
#include "sums.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

/// Unless told otherwise, every benchmark runs several times, and the runs of all benchmarks are shuffled together, so
/// that a spell in which the machine is slower weighs on `Floor/Sum` as it does on the others. `--sweep` counts the
/// grid of league shapes instead.
int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--sweep") == 0) {
        const QCoreApplication application(argc, argv);
        return tessellor::runShapeSweep(argc - 1, argv + 1);
    }
    std::vector<char*> arguments(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=7";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, {repetitions, interleaving});
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    const QCoreApplication application(count, arguments.data());
    tessellor::SumsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
