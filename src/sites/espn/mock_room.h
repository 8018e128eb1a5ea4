#pragma once

#include "platform/json_fwd.h"
#include "sites/espn/league_facts.h"
#include "sites/site_client.h"

#include <QString>

namespace tessellor {
class LeagueConfiguration;
}

// A mock-draft room has no league behind it. All have the same rules, which we know by heart.
namespace tessellor::espn {

/// Builds the room's league in a cleared set-up. `teamList` holds records of `teamid` and `teamname`, and `myTeam` is
/// one such ID. Receptions score only with `isPPR`.
void loadMockLeague(const OrderedJson& teamList, const QString& myTeam, bool isPPR, LeagueConfiguration& league);

/// Takes the names from the script text that comes with a room's token. Teams that it does not name, or names
/// illegibly, keep theirs.
void renameRoomTeams(const QString& teamText, LeagueConfiguration& league);

/// The number, from 1, of the team that has an overall pick in a serpentine draft.
int getTeamIDFromPicks(int order, int teams);

/// The room's board; a full load also takes the picks' holders and the roster state from it. A pick that is marked as
/// empty, rather than left blank, has gone to a player whom the site does not name, and gets a placeholder.
SiteDraftBoard parseMockDraftResults(const OrderedJson& answer, LoadKind kind, const LeagueFacts& facts,
                                     LeagueConfiguration& league);

} // namespace tessellor::espn
