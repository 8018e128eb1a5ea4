/*
 * Moves the virtual clock from one due timer to the next, so that waiting takes no real time;
 * `advance` is `runUntil` with a condition that does not hold before the limit.
 */
#include "support/platform/virtual_time.h"

#include <algorithm>

namespace tessellor {

void VirtualScheduler::advance(Millis time) {
    static_cast<void>(runUntil([] { return false; }, time));
}

bool VirtualScheduler::runUntil(const std::function<bool()>& condition, Millis limit) {
    const Millis end = _clock._elapsed + limit;
    while (!condition()) {
        const std::optional<Millis> due = nextDueTime();
        // The clock stops at the limit when the next task lies beyond it, and does not go back for
        // a task that is already overdue, as after `skip`.
        _clock._elapsed = std::max(_clock._elapsed, std::min(due.value_or(end), end));
        if (!due || *due > end)
            return false;
        runNext();
    }
    return true;
}

} // namespace tessellor
