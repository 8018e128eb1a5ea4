#pragma once

#include "platform/json_fwd.h"
#include "sites/cbs/league_facts.h"

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::cbs {

/// Stores the games of the regular season and of the playoffs so far. The site lists each game under both teams and
/// names no home team, so the one listed first is.
void parseSchedulesXML(const OrderedJson& ldata, const LeagueFacts& facts, LeagueConfiguration& league);

/// Stores the divisions and the results so far. The site gives running totals, from which each week's share follows;
/// points are cut to whole numbers.
void parseStandingsOverallXML(const OrderedJson& ldata, const LeagueFacts& facts, LeagueConfiguration& league);

} // namespace tessellor::cbs
