#pragma once

#include "sites/rtfs/answers.h"

#include <QStringList>

#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::rtfs {

/// Turns the site's scoring rules into the points of every position, which must be there already. The site awards
/// points in steps and ranges, so an item gets what they come to on average over its band. Returns the codes of the
/// rules for the league's positions that reach none of their items, each once, in the order of the answer.
QStringList applyScoring(LeagueConfiguration& league, const std::vector<SiteRule>& rules);

} // namespace tessellor::rtfs
