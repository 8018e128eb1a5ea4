#pragma once

#include "startup/auto_cycle.h"
#include "startup/auto_cycle_report.h"
#include "startup/draft_updater.h"
#include "startup/projection_updater.h"
#include "startup/start_up.h"

namespace tessellor {

/// The single instances of this library. They need those of every library below it.
struct StartUpServices {
    DraftUpdater draftUpdater;
    ProjectionUpdater releasePoll;
    AutoCycleReport autoPilotReport;
    AutoCycle autoPilot;
    StartUp startUp;
};

} // namespace tessellor
