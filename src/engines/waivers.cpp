/*
 * Measures what a team loses without each of its players, one engine step per roster slot. The
 * outlook with everyone is taken up front; a step then evaluates the trade plus one drop, and the
 * row is handed over between steps.
 */
#include "engines/waivers.h"

#include "engines/engine_runner.h"
#include "platform/lists.h"
#include "platform/pacing.h"
#include "simulator/team_rosters.h"

#include <algorithm>

namespace tessellor {

namespace {

QStringList rosterAfter(const std::vector<SlotChange>& trade, int team) {
    QStringList playerIDs;
    for (const PlayerOnRoster& entry : TeamRosters::instance().getTeamRoster(team))
        playerIDs.push_back(entry.playerID);
    for (const SlotChange& change : trade) {
        // Changes for another team, or for a slot outside the roster, are passed over.
        if (change.team == team && holds(playerIDs, change.slot))
            playerIDs[change.slot] = change.playerID;
    }
    return playerIDs;
}

} // namespace

void Waivers::dropAnalysis(int team, std::vector<SlotChange> trade, std::function<void(const DropPlayer&)> onRow,
                           Task onDone) {
    WhatIf& whatIf = WhatIf::instance();
    whatIf.evaluate(trade);
    const Outlook withEveryone = whatIf.outlook(team);
    whatIf.restore();

    const QStringList roster = rosterAfter(trade, team);
    EngineRunner::Work work{
        .steps = static_cast<int>(roster.size()),
        .step =
            [=, this, trade = std::move(trade)](int slot) {
                // Starts from a fresh copy of the trade, so drops do not add up from step to step.
                std::vector<SlotChange> move = trade;
                move.push_back(dropOf(team, slot, roster[slot]));
                WhatIf::instance().evaluate(move);
                const double loss = -withEveryone.gainTo(WhatIf::instance().outlook(team));
                // A loss of 0.034 becomes 3.4; a drop that would help the team counts as 0.
                _latestRow = DropPlayer::of(roster[slot], slot, std::max(0.0, 100 * loss));
            },
        .pause = pace::DROP_ANALYSIS_STEP,
        .onSlice =
            [this, onRow = std::move(onRow)](int done) {
                // Until a step is done there is no row to send.
                if (done > 0)
                    onRow(_latestRow);
            },
        .onDone =
            [this, onDone = std::move(onDone)] {
                // Reset before `onDone`, which may start the next team's analysis and set the flag
                // again.
                _isRunning = false;
                onDone();
            },
    };
    _isRunning = true;
    // Starting later lets the caller return before the first row arrives.
    EngineRunner::instance().after(pace::DROP_ANALYSIS_STEP,
                                   [work = std::move(work)] { EngineRunner::instance().work(work); });
}

} // namespace tessellor
