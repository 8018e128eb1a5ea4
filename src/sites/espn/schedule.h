#pragma once

#include "platform/json_fwd.h"

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::espn {

struct TeamRoll;

/// Stores the matchups, those of the playoffs only as far as the season has come, and the results so far.
void readSchedule(const OrderedJson& schedule, const TeamRoll& roll, LeagueConfiguration& league);

} // namespace tessellor::espn
