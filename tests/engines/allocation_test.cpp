/*
 * Replaces the global operator new and delete to count allocations, then checks that a repeated
 * what-if evaluation and its restore make none. The default array forms call these functions, so
 * they are counted too.
 */
#include "support/engines/engines_test.h"

#include <cstdlib>
#include <new>

// This program counts its allocations. They are kept out of line, or the compiler pairs our `new` with `free`.

namespace {
long allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    // malloc(0) may return null, which the callers would take for a lack of memory.
    return std::malloc(std::max<std::size_t>(size, 1));
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    // Goes through the nothrow form, so an allocation is counted once.
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace tessellor {
namespace {

using WhatIfMemory = EnginesTest;

TEST_F(WhatIfMemory, IsReusedUnderEveryCriterionInTheSeasonAndInThePlayoffs) {
    for (const QString& criterion : RegSeasonWinCriteria::LEGAL_VALUES) {
        for (const int week : {6, 15, 16}) {
            load({.week = week});
            ASSERT_TRUE(league.hasMatchupList(week));
            league.setRegSeasonWinCriteria(criterion);
            league.setIsDynastyLeague(true);
            calculate();
            engines.whatIf.takeBaseline();

            const QString& freeAgent = simulator.freeAgents.getFreeAgent(SamplePositionID::RB, 0).playerID;
            const std::array move{SlotChange{0, 0, freeAgent}};
            // This first evaluation may allocate its buffers; only the second one, with the same
            // move, is measured.
            engines.whatIf.evaluate(move);

            const long before = allocations;
            engines.whatIf.evaluate(move);
            engines.whatIf.restore();
            EXPECT_EQ(allocations - before, 0) << qPrintable(criterion) << ", week " << week;
        }
    }
}

} // namespace
} // namespace tessellor
