#pragma once

#include "league/setup/player.h"
#include "league/setup/position.h"
#include "league/setup/rules.h"
#include "league/setup/schedule.h"
#include "league/setup/scoring_rule.h"
#include "league/setup/team.h"
#include "platform/json_fwd.h"

// The JSON form of the set-up's records, shared by the export and by the document of the user's overrides: an object
// with a key for each field. NaN, an unset text and a gap in a list are null.

namespace tessellor {

Json toJson(const Player& player);
Json toJson(const PlayerOnTeam& entry);
Json toJson(const Team& team);
Json toJson(const LineupInfo& info);
Json toJson(const Position& position);
Json toJson(const StarterMaximum& maximum);
Json toJson(const Matchup& matchup);
Json toJson(const WeekMatchups& games);
Json toJson(const WeeklyResults& result);
Json toJson(const WeekResults& results);
Json toJson(const WaiverRules& rules);
Json toJson(const TradeRules& rules);
Json toJson(const KeeperRules& rules);
Json toJson(const VictoryPointRules& rules);
Json toJson(const ScoringRule& rule);

/// Reads any of the types above. It never fails: values are coerced, and a missing key leaves its field's default.
template <typename Record>
Record recordFromJson(const Json& json);

} // namespace tessellor
