/*
 * Carries one engine run at a time through a chain of timed slices: `begin` opens it, `work` and
 * `after` advance it, and `finish` or `cancel` closes it.
 */
#include "engines/engine_runner.h"

#include "engines/what_if.h"
#include "league/services/global.h"

#include <utility>

namespace tessellor {

void EngineRunner::begin(Task onCancel) {
    cancel();
    _onCancel = std::move(onCancel);
}

void EngineRunner::finish() {
    _timer.stop();
    _onCancel = nullptr;
    ++_runsEnded;
}

void EngineRunner::cancel() {
    // Copied, and the run finished, before the call, so that the callback may begin a new run
    // without having it ended here.
    const Task onCancel = _onCancel;
    finish();
    if (onCancel)
        onCancel();
}

void EngineRunner::work(Work work) {
    // Read before the move, because the order in which arguments are evaluated is not fixed.
    const int firstStep = work.firstStep;
    runSlice(std::make_shared<const Work>(std::move(work)), firstStep);
}

void EngineRunner::after(Millis pause, Task next) {
    _timer.start(pause, [this, next = std::move(next)] {
        if (Global::needToReload())
            cancel();
        else
            next();
    });
}

void EngineRunner::runSlice(const std::shared_ptr<const Work>& work, int firstStep) {
    int done = firstStep;
    for (const Slice slice(work->slice); done < work->steps && (done == firstStep || !slice.isOver()); ++done)
        work->step(done);
    WhatIf::instance().restore();

    // The counter also reveals a run that was replaced by another, which `isRunning` could not.
    const int run = _runsEnded;
    work->onSlice(done);
    if (run != _runsEnded)
        return;
    if (Global::needToReload())
        cancel();
    else if (done < work->steps)
        after(work->pause, [this, work, done] { runSlice(work, done); });
    else
        work->onDone();
}

} // namespace tessellor
