#pragma once

#include "sites/espn/players.h"

#include <QString>

#include <map>
#include <set>

namespace tessellor::espn {

/// What a full load learns beyond the league set-up, for its own later steps and for the draft reads that follow it.
struct LeagueFacts {
    int secondsPerPick = 0;
    /// The IDs of the players on all rosters.
    std::set<QString> rostered{};
    PlayerKeys players{};
    /// By pick, the team on whose roster the full load found the drafted player. He may have been traded since.
    std::map<int, int> draftedPlayersFoundOnRosters{};
};

} // namespace tessellor::espn
