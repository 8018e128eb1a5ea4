/*
 * Searches a team's roster and picks linearly, and swaps one pick for another.
 */
#include "league/setup/team.h"

#include "platform/lists.h"

#include <algorithm>

namespace tessellor {

bool Team::hasPlayer(const QString& playerID) const {
    return std::ranges::find(roster, playerID, &PlayerOnTeam::playerID) != roster.end();
}

bool Team::hasPick(int pick) const {
    return contains(draftPicks, pick);
}

void Team::replaceDraftPick(int oldPick, int newPick) {
    const auto held = std::ranges::find(draftPicks, oldPick);
    if (held == draftPicks.end())
        return;
    *held = newPick;
    // Putting 9 for 3 in {3, 7} leaves {9, 7}, so the order must be restored.
    std::ranges::sort(draftPicks);
}

} // namespace tessellor
