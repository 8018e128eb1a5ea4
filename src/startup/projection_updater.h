#pragma once

#include "platform/signal.h"
#include "platform/single_instance.h"
#include "platform/timer.h"
#include "server/server.h"

namespace tessellor {

/// Asks every few minutes whether a provider has released new projections, and offers the user a reload. It does so
/// once: after that offer it rests until `clear`. A check that went wrong is no news, and the next one follows.
class ProjectionUpdater : public SingleInstance<ProjectionUpdater> {
public:
    static constexpr auto moduleID = "PU";

    ProjectionUpdater();

    /// Starts the poll, unless it has been started since the last `clear`.
    static void init();
    /// A sign-off does this too.
    static void clear();

private:
    void arm();
    void onReleaseTimes(const ReturnValue& answer);

    bool _started = false;
    Timer _timer;
    ServerCall _check;
    Subscription _signOff;
};

} // namespace tessellor
