#pragma once

#include "platform/json_fwd.h"
#include "sites/espn/league_facts.h"
#include "sites/gateway/player_feed.h"
#include "sites/site_client.h"

#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

// The gateway's answer about a whole league is read in two halves, because the second needs the player feed.
namespace tessellor::espn {

/// When the site is slow, the gateway sends what it has got so far.
bool isLeagueComplete(const OrderedJson& answer);

/// Rules, teams, rosters, schedule, results and who holds which pick, into a cleared league whose `nflWeek` is set.
LeagueFacts readLeague(const OrderedJson& answer, LeagueConfiguration& league);

/// The players, and what this season's draft and the last one say of them.
SiteDraftBoard readPlayersAndDraft(const OrderedJson& answer, const std::vector<gateway::FeedPlayer>& feed,
                                   LeagueFacts& facts, LeagueConfiguration& league);

/// The board in an answer about the draft alone.
SiteDraftBoard readDraft(const OrderedJson& answer, const LeagueFacts& facts, LeagueConfiguration& league);

} // namespace tessellor::espn
