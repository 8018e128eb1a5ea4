/*
 * Reads a whole league in a fixed order, as each step builds on what the earlier ones left in the
 * league or in the facts. `readLeague` runs first and returns the facts; `readPlayersAndDraft`
 * completes them with the players; `readDraft` then needs both for a new board.
 */
#include "sites/espn/league_answer.h"

#include "platform/json.h"
#include "sites/espn/draft.h"
#include "sites/espn/league_settings.h"
#include "sites/espn/schedule.h"
#include "sites/espn/teams.h"

#include <utility>

namespace tessellor::espn {
namespace {

bool isEmpty(const OrderedJson& value) {
    // Null, plain texts and numbers count as empty, as do `[]` and `{}`.
    return !value.is_structured() || value.empty();
}

} // namespace

bool isLeagueComplete(const OrderedJson& answer) {
    return !member(answer, "myTeamName").is_null() && !member(answer, "myTeamId").is_null() &&
           !isEmpty(member(answer, "divisions")) && !isEmpty(member(answer, "settings")) &&
           !isEmpty(member(answer, "schedule"));
}

LeagueFacts readLeague(const OrderedJson& answer, LeagueConfiguration& league) {
    const OrderedJson& settings = member(answer, "settings");
    QStringList uncountedRules = readSettings(settings, league);
    // The roll links the site's teams to ours, so the draft order, rosters and schedule have to
    // wait for it. The draft also looks teams up by name.
    const TeamRoll roll = readTeams(answer, league);
    readDraftOrder(member(answer, "draftOrder"), roll, league);
    LeagueFacts facts{secondsPerPick(settings), readRosters(member(answer, "rosters"), roll, league)};
    facts.uncountedRules = std::move(uncountedRules);
    readSchedule(member(answer, "schedule"), roll, league);
    parseDraftResults(leaguePicks(member(answer, "draft"), league), league);
    return facts;
}

SiteDraftBoard readPlayersAndDraft(const OrderedJson& answer, const std::vector<gateway::FeedPlayer>& feed,
                                   LeagueFacts& facts, LeagueConfiguration& league) {
    // Must come before any board, since `draftBoard` looks up the drafted keys in `facts.players`.
    facts.players = processPlayerInfo(feed, facts.rostered, league);
    const ListedPicks picks = leaguePicks(member(answer, "draft"), league);
    facts.draftedPlayersFoundOnRosters.find(league, draftBoard(picks, facts));
    parseLastYearDraftResults(member(answer, "draftRecap"), league);
    // Built a second time on purpose: the first board was made before `find` had run, and this one
    // is credited with what it found.
    return draftBoard(picks, facts);
}

SiteDraftBoard readDraft(const OrderedJson& answer, const LeagueFacts& facts, LeagueConfiguration& league) {
    return draftBoard(leaguePicks(member(answer, "draft"), league), facts);
}

} // namespace tessellor::espn
