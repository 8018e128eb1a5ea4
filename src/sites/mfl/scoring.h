#pragma once

#include "sites/mfl/answers.h"

#include <QStringList>

#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::mfl {

/// Gives every position of a known type its scoring. The site can say more than our items can, so a rule that covers
/// only part of an item's band, or awards points in steps, is averaged over the band. Rules that fit no item, or whose
/// points are no number, are dropped: they are returned, each event code once in the order of the answer, with the
/// positions whose points it leaves out: "#UT (QB/RB/WR/TE)".
QStringList applyScoring(LeagueConfiguration& league, const std::vector<PositionRules>& blocks);

} // namespace tessellor::mfl
