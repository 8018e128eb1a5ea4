/*
 * Completes an uneven trade by ticking further players in the rosters it is given.
 */
#include "ui/season/trade_analysis/trade_balance.h"

#include <algorithm>
#include <cstdlib>

namespace tessellor {

bool balanceTrade(std::vector<DropPlayer>& roster1, std::vector<DropPlayer>& roster2) {
    const auto given1 = std::ranges::count_if(roster1, &DropPlayer::isTraded);
    const auto given2 = std::ranges::count_if(roster2, &DropPlayer::isTraded);
    std::vector<DropPlayer>& receiver = given1 > given2 ? roster2 : roster1;
    // A roster that passes this has enough unticked players for the loop below, which has no end
    // check: 3 ticks against 1 need at least 3 rows, of which 2 can still be ticked.
    if (std::ssize(receiver) < std::max(given1, given2))
        return false;

    auto missing = std::abs(given1 - given2);
    for (auto player = receiver.rbegin(); missing > 0; ++player) {
        if (!player->isTraded) {
            player->isTraded = true;
            --missing;
        }
    }
    return true;
}

} // namespace tessellor
