#pragma once

#include "sites/gateway/player_feed.h"

#include <QString>

#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::cbs {

/// Fills the league's player dictionary afresh with the feed's players and the team units, as far as the league has
/// their positions.
void parsePlayersListXML(const std::vector<gateway::FeedPlayer>& feed, LeagueConfiguration& league);

/// Enters a player without a team, unless the ID is known already. Tells whether it did.
bool addUnlistedPlayer(const QString& playerID, const QString& name, int positionID, LeagueConfiguration& league);

/// Enters "RB-Other" when the ID is one of the site's own placeholders.
void addSpecialPlayers(const QString& playerID, const QString& positionName, LeagueConfiguration& league);

} // namespace tessellor::cbs
