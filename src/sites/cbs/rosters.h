#pragma once

#include "platform/json_fwd.h"
#include "sites/cbs/league_facts.h"

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::cbs {

/// Fills every team's roster and lineup from the site's roster grid. The player dictionary must be in place; whoever it
/// lacks is added as unknown.
void parseRostersXML(const OrderedJson& rosterGrid, const LeagueFacts& facts, LeagueConfiguration& league);

} // namespace tessellor::cbs
