#pragma once

#include "sites/rtfs/answers.h"

#include <QStringList>

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::rtfs {

/// Stores the league's name and teams, and its divisions if they are all of one size.
void applyStandings(LeagueConfiguration& league, const Standings& standings);

/// Stores the season, the waiver and trade rules, the positions, the lineup slots and the scoring. The teams come
/// first. Returns the codes of the scoring rules that are not counted, as `applyScoring` does.
QStringList applyRules(LeagueConfiguration& league, const Rules& rules, int myTeamID);

} // namespace tessellor::rtfs
