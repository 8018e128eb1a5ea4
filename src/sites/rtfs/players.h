#pragma once

#include "sites/rtfs/answers.h"

#include <limits>
#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::rtfs {

class SiteIndex;

/// How full the rosters are, from which we tell how far the draft has come.
struct RosterSizes {
    int smallest = std::numeric_limits<int>::max();
    int largest = 0;
};

// These two add the players to the dictionary and the index. `pool` is the conference that was asked for; it is empty
// in a league without conferences.

/// Leaves out the players at positions that the league does not have.
void applyAvailablePlayers(LeagueConfiguration& league, const std::vector<PlayerRow>& rows, const Conference& pool,
                           SiteIndex& index);
/// Also stores the lineups.
RosterSizes applyRosters(LeagueConfiguration& league, const std::vector<Roster>& rosters, const Conference& pool,
                         SiteIndex& index);

/// Stores the lineups of a league that is already loaded, and nothing else.
void refreshLineups(LeagueConfiguration& league, const std::vector<Roster>& rosters, const SiteIndex& index);

} // namespace tessellor::rtfs
