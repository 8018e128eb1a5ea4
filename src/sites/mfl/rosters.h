#pragma once

#include "sites/mfl/answers.h"

#include <QStringList>

#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::mfl {

class PlayerIndex;
struct Units;

/// The players on the league's teams whom the site's list of players lacks, so that nothing projects them: a team that
/// holds one is rated as if it did not.
struct UnlistedPlayers {
    int rostered = 0;      ///< Places on the rosters of the league's teams, all told.
    QStringList siteIDs{}; ///< One for each place that is left empty, in the order of the answer.
};

/// Fills the rosters, giving each team its own copy of a player whom others hold too, and benches whoever is in no
/// lineup yet. The schedule must be stored first.
UnlistedPlayers applyRosters(LeagueConfiguration& league, const std::vector<Roster>& rosters,
                             const PlayerIndex& players, const Units& units);

} // namespace tessellor::mfl
