#pragma once

#include "platform/json_fwd.h"
#include "sites/cbs/league_facts.h"

namespace tessellor {
class LeagueConfiguration;
}

// A mock-draft room tells its teams, its roster limits and its picks. All else is the same in every room and built in.
namespace tessellor::cbs {

/// In the form of a league's scoring system.
OrderedJson roomScoring(bool isPPR);

/// Makes or renames a team for each seat of the room's list. A team keeps its picks and players.
void UpdateTeamListTeamList(const OrderedJson& teamList, LeagueFacts& facts, LeagueConfiguration& league);

/// Everything but the players and the draft order. Throws `IncompleteAnswer`.
void parseRoom(const OrderedJson& answer, bool isPPR, LeagueFacts& facts, LeagueConfiguration& league);

} // namespace tessellor::cbs
