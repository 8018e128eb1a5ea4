#pragma once

#include "platform/json_fwd.h"
#include "sites/espn/league_facts.h"
#include "sites/site_client.h"

#include <QString>

#include <functional>
#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

// A draft is a list of rounds, each with its `picks`. They have no numbers: a pick's place in the whole is its number.
namespace tessellor::espn {

struct ListedPick {
    int overall = 0;
    int teamID = SitePick::UNKNOWN_TEAM;
    /// As given: the key of the drafted player, or one of the site's ways to write nobody.
    QString text;

    bool isMade() const;
};

using ListedPicks = std::vector<ListedPick>;

/// `holderOf` gives the team ID for the site's record of a pick.
ListedPicks listedPicks(const OrderedJson& draft, const std::function<int(const OrderedJson&)>& holderOf);
/// Those of a league's draft, which names the teams.
ListedPicks leaguePicks(const OrderedJson& draft, LeagueConfiguration& league);

/// Moves each pick to the team that holds it, and sets the roster state by whether the first has been made.
void adoptPicks(const ListedPicks& picks, LeagueConfiguration& league);
/// The same for a league, where a board of about a round or more also tells how long the draft is and whether it is
/// over. A draft too short to fill the rosters marks a dynasty league.
void parseDraftResults(const ListedPicks& picks, LeagueConfiguration& league);

/// A made pick whose key we do not know has a player without an ID.
SiteDraftBoard draftBoard(const ListedPicks& picks, const LeagueFacts& facts);

/// Lets each position be drafted from one round before its first player went last season. Needs the players.
void parseLastYearDraftResults(const OrderedJson& draftRecap, LeagueConfiguration& league);

} // namespace tessellor::espn
