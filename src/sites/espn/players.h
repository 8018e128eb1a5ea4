#pragma once

#include "sites/gateway/player_feed.h"

#include <QHash>
#include <QString>

#include <set>
#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::espn {

/// Player IDs by the text that names a player on the site's draft board: "Joe Smith, Den QB".
using PlayerKeys = QHash<QString, QString>;

/// Enters the feed's players, and the few that it leaves out, as far as the league has their positions. One who is
/// `rostered` is entered in any case, if need be at the league's first position.
PlayerKeys processPlayerInfo(const std::vector<gateway::FeedPlayer>& feed, const std::set<QString>& rostered,
                             LeagueConfiguration& league);

} // namespace tessellor::espn
