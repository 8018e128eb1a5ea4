#pragma once

#include "platform/json_fwd.h"
#include "sites/cbs/draft.h"
#include "sites/cbs/league_facts.h"
#include "sites/gateway/player_feed.h"

#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

// The gateway's answer about a whole league is read in two halves, because the second needs the player feed.
namespace tessellor::cbs {

/// Teams, rules, schedule, scoring and results, into a cleared league whose `nflWeek` is set. `myNumber` is the site's
/// number of the user's team. Throws `IncompleteAnswer`.
LeagueFacts readLeague(const OrderedJson& answer, int myNumber, LeagueConfiguration& league);

/// Players, rosters, lineups and the draft.
DraftResults readPlayersAndDraft(const OrderedJson& answer, const std::vector<gateway::FeedPlayer>& feed,
                                 const LeagueFacts& facts, LeagueConfiguration& league);

} // namespace tessellor::cbs
