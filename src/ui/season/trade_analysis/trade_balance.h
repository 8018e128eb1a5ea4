#pragma once

#include "engines/drop_player.h"

#include <vector>

namespace tessellor {

/// Evens out a trade between two rosters, each sorted best first: the team that would receive more players gives up its
/// least valuable ones as well. False, and nothing is ticked, when it has too few.
[[nodiscard]] bool balanceTrade(std::vector<DropPlayer>& roster1, std::vector<DropPlayer>& roster2);

} // namespace tessellor
