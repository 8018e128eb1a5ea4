#pragma once

#include "engines/drop_player.h"
#include "engines/what_if.h"
#include "platform/single_instance.h"
#include "platform/timer.h"

#include <functional>
#include <vector>

namespace tessellor {

/// The drop analysis behind the trade analysis: one player at a time, so that a page can show each as he comes.
class Waivers : public SingleInstance<Waivers> {
public:
    /// Values the team's players as they would be after `trade`, within an engine run that the caller has begun. A
    /// row's `playerValue` is in percentage points, and at least 0.
    void dropAnalysis(int team, std::vector<SlotChange> trade, std::function<void(const DropPlayer&)> onRow,
                      Task onDone);

    bool isRunning() const { return _isRunning; }

    /// For the owner of the run, when it is cancelled.
    void clear() { _isRunning = false; }

private:
    DropPlayer _latestRow;
    bool _isRunning = false;
};

} // namespace tessellor
