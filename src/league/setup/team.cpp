#include "league/setup/team.h"

#include <algorithm>

namespace tessellor {

bool Team::hasPlayer(const QString& playerID) const {
    return std::ranges::find(roster, playerID, &PlayerOnTeam::playerID) != roster.end();
}

bool Team::hasPick(int pick) const {
    return std::ranges::find(draftPicks, pick) != draftPicks.end();
}

void Team::replaceDraftPick(int oldPick, int newPick) {
    const auto held = std::ranges::find(draftPicks, oldPick);
    if (held == draftPicks.end())
        return;
    *held = newPick;
    std::ranges::sort(draftPicks);
}

} // namespace tessellor
