#pragma once

#include <vector>

namespace tessellor {

/// The positions with which a sensible manager would fill the open places of the team's working roster, in the order
/// in which he would draft them. It is shorter than the open places when no position is worth another player.
std::vector<int> planOpenPlaces(int team);

} // namespace tessellor
