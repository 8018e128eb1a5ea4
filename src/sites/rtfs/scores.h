#pragma once

#include "sites/rtfs/answers.h"

#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::rtfs {

class SiteIndex;

/// Stores the schedule, and the points and results of past weeks. A game against a team that the standings do not list,
/// such as "League Average", is no matchup, but the other side keeps its points and result.
void applyScores(LeagueConfiguration& league, const std::vector<ScoresWeek>& weeks, const SiteIndex& index);

} // namespace tessellor::rtfs
