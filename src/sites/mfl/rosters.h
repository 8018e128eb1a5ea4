#pragma once

#include "sites/mfl/answers.h"

#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::mfl {

class PlayerIndex;
struct Units;

/// Fills the rosters, giving each team its own copy of a player whom others hold too, and benches whoever is in no
/// lineup yet. The schedule must be stored first.
void applyRosters(LeagueConfiguration& league, const std::vector<Roster>& rosters, const PlayerIndex& players,
                  const Units& units);

} // namespace tessellor::mfl
