#pragma once

#include "sites/rtfs/answers.h"

#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::rtfs {

/// Turns the site's scoring rules into the points of every position, which must be there already. The site awards
/// points in steps and ranges, so an item gets what they come to on average over its band.
void applyScoring(LeagueConfiguration& league, const std::vector<SiteRule>& rules);

} // namespace tessellor::rtfs
