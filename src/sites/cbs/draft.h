#pragma once

#include "platform/json_fwd.h"
#include "sites/cbs/league_facts.h"
#include "sites/site_client.h"

#include <QStringList>

namespace tessellor {
class LeagueConfiguration;
}

// `drafts` is the site's draft: under "Round 1", "Round 2"... lists of [pick in the round, team name, player ID].
namespace tessellor::cbs {

/// Gives every team the picks that stand under its name.
void assignDraftPicks(const OrderedJson& drafts, const LeagueFacts& facts, LeagueConfiguration& league);
/// The same, except that a draft which the site does not run goes in the order of the teams.
void parseDraftOrderXML(const OrderedJson& drafts, const LeagueFacts& facts, LeagueConfiguration& league);

struct DraftResults {
    /// The picks made, and after a full load the open ones too.
    SiteDraftBoard board;
    /// The drafted players whom the league lacked, and who have been added to it.
    QStringList unknownPlayers;
};

/// Drafted players who are on a roster also learn their pick.
DraftResults parseDraftResultsXML(const OrderedJson& drafts, LoadKind kind, const LeagueFacts& facts,
                                  LeagueConfiguration& league);

/// The site does not say whether the draft is over: the board does, and where it is silent (an offline draft, or no
/// pick made) the calendar.
void settleRosterState(const SiteDraftBoard& board, LeagueConfiguration& league);

/// Gives each rostered player whom `drafts` names the pick that he was taken with.
void notePicksOnRosters(const OrderedJson& drafts, LeagueConfiguration& league);

} // namespace tessellor::cbs
