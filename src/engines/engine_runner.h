#pragma once

#include "platform/single_instance.h"
#include "platform/timer.h"

#include <functional>
#include <memory>

namespace tessellor {

/// Runs the in-season engines in slices, one run at a time, because they share the working rosters. Between two slices
/// the rosters and the evaluation are as they were before the run, so a run can be cancelled at any moment.
class EngineRunner : public SingleInstance<EngineRunner> {
public:
    /// A number of steps, each of which may try moves through `WhatIf`.
    struct Work {
        int steps = 0;
        std::function<void(int index)> step;
        Millis slice{0}; ///< A slice takes at least one step.
        Millis pause{0};
        /// After every slice, the last included. This and `onDone` may cancel the run or begin another.
        std::function<void(int stepsDone)> onSlice;
        Task onDone;
        int firstStep = 0; ///< Where a run that was stopped goes on.
    };

    /// Cancels the run under way and starts another, which lasts until `finish`. `onCancel` tells its owner that it
    /// never will.
    void begin(Task onCancel);
    void finish();
    /// To be called before anything that a run depends on is cleared. `Global::needToReload` has the same effect.
    void cancel();
    bool isRunning() const { return static_cast<bool>(_onCancel); }

    /// The first slice runs within the call.
    void work(Work work);
    /// Goes on with the run after a pause.
    void after(Millis pause, Task next);

private:
    void runSlice(const std::shared_ptr<const Work>& work, int firstStep);

    Timer _timer;
    Task _onCancel;
    int _runsEnded = 0;
};

} // namespace tessellor
