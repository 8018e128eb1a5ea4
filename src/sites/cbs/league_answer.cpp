/*
 * Runs the section parsers over one answer in an order that their dependencies fix. Each half
 * fills the league, and the `LeagueFacts` that the first half returns are handed to the second.
 */
#include "sites/cbs/league_answer.h"

#include "platform/json.h"
#include "sites/cbs/league_settings.h"
#include "sites/cbs/players.h"
#include "sites/cbs/rosters.h"
#include "sites/cbs/schedule.h"
#include "sites/cbs/scoring.h"

namespace tessellor::cbs {

LeagueFacts readLeague(const OrderedJson& answer, int myNumber, LeagueConfiguration& league) {
    const OrderedJson& ldata = member(answer, "ldata");
    const OrderedJson& rules = member(ldata, "rules");
    LeagueFacts facts;
    // Teams come first because the playoff settings compare with their number. `parseRules`
    // further needs the draft rounds and the season's weeks set before it.
    parseTeams(ldata, myNumber, facts, league);
    parsePlayoffSettings(rules, facts, league);
    parseDraftConfiguration(rules, facts, league);
    parseLeagueDetails(rules, facts, league);
    parseRules(rules, league);
    parseSchedulesXML(ldata, facts, league);
    parseScoringRulesXML(member(rules, "scoringSystem"), league);
    parseStandingsOverallXML(ldata, facts, league);
    return facts;
}

DraftResults readPlayersAndDraft(const OrderedJson& answer, const std::vector<gateway::FeedPlayer>& feed,
                                 const LeagueFacts& facts, LeagueConfiguration& league) {
    const OrderedJson& ldata = member(answer, "ldata");
    parsePlayersListXML(feed, league);
    parseRostersXML(member(ldata, "rostergrid"), facts, league);
    parseDraftOrderXML(member(ldata, "drafts"), facts, league);
    // The order comes from `ldata`, the results from the answer's top level.
    DraftResults results = parseDraftResultsXML(member(answer, "drafts"), LoadKind::Full, facts, league);
    settleRosterState(results.board, league);
    return results;
}

} // namespace tessellor::cbs
