#pragma once

#include "sites/site_client.h"

#include <QString>

#include <map>
#include <optional>

namespace tessellor {
class LeagueConfiguration;
}

/// Steps that several sites take alike when they read a draft. The teams and their rosters come first.
namespace tessellor::DraftAssembly {

/// For want of a draft order, the teams pick in the order of their IDs.
void dealPicksInTeamOrder(LeagueConfiguration& league);

/// Takes the number of rounds from the number of picks that the site lists; the last round may be one pick short. A
/// draft too short to fill the rosters marks a dynasty league. False, with nothing changed, for less than a round.
[[nodiscard]] bool settleDraftLength(LeagueConfiguration& league, qsizetype listedPicks);

/// Gives a player's first roster entry his pick, and leaves it a keeper if it is one.
void notePickOnRoster(LeagueConfiguration& league, const QString& playerID, int pick);

/// Gives the drafted player's first roster entry his pick and keeper marks, and returns its team; nothing when he is on
/// no roster.
std::optional<int> markDraftedOnRoster(LeagueConfiguration& league, const PlayerOnTeam& drafted);

/// Remembers on whose roster a full load found each drafted player, so that no later read of the draft sends one who
/// has been traded back to the team that drafted him.
class DraftedOnRosters {
public:
    /// Marks the players of a full load's board on their rosters.
    void find(LeagueConfiguration& league, const SiteDraftBoard& board);
    /// The board with each made pick under the team that holds its player.
    SiteDraftBoard credit(SiteDraftBoard board) const;

private:
    std::map<int, int> _teamOfPick;
};

} // namespace tessellor::DraftAssembly
