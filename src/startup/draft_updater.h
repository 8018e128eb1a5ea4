#pragma once

#include "platform/signal.h"
#include "platform/single_instance.h"
#include "platform/timer.h"

namespace tessellor {

/// Follows a live draft on the league's site: reads its board again and again, and moves each new pick onto the
/// rosters, out of the free agents and onto our own board.
class DraftUpdater : public SingleInstance<DraftUpdater> {
public:
    static constexpr auto moduleID = "DU";

    DraftUpdater();

    /// Builds the board and starts following, if the league is drafting. It goes on until the draft is followed by
    /// hand, a start-up run begins or a read fails.
    static void init();
    /// Stops following.
    static void clear();

    /// Picks were applied since the last `changeUpdated`.
    static bool changed() { return instance()._changed; }
    static void changeUpdated() { instance()._changed = false; }

    /// Applies the picks made so far, for the start-up run: the user's own if rosters or picks are overridden, which
    /// also switches to following by hand, else the site's. False after a warning; throws for a pick it cannot place.
    static bool oneTimeUpdate();
    /// Warns, and gives false, if a rostered player was drafted with a pick that another team owns.
    static bool checkJsonRosterPicksMatchTeamPicks();

private:
    enum class State { REQUESTING_FOR_UPDATE, WAITING_FOR_RESPONSE, UPDATING };

    void arm(State state, Millis delay);
    void runUpdate(State state);
    void doStep(State state);

    bool _changed = false;
    Timer _timer;
    Subscription _draftAbandoned;
};

} // namespace tessellor
