#pragma once

#include "engines/drop_player.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace tessellor {

/// The players of a roster who are ticked for a trade, in list order.
inline std::vector<DropPlayer> tradedPlayers(const std::vector<DropPlayer>& roster) {
    std::vector<DropPlayer> traded;
    std::ranges::copy_if(roster, std::back_inserter(traded), &DropPlayer::isTraded);
    return traded;
}

} // namespace tessellor
