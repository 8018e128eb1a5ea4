#pragma once

#include "sites/draft_assembly.h"
#include "sites/espn/players.h"

#include <QString>
#include <QStringList>

#include <set>

namespace tessellor::espn {

/// What a full load learns beyond the league set-up, for its own later steps and for the draft reads that follow it.
struct LeagueFacts {
    int secondsPerPick = 0;
    /// The IDs of the players on all rosters.
    std::set<QString> rostered{};
    PlayerKeys players{};
    DraftAssembly::DraftedOnRosters draftedPlayersFoundOnRosters{};
    /// The codes of the scoring rules that award points that we cannot count.
    QStringList uncountedRules{};
};

} // namespace tessellor::espn
