/*
 * Turns the site's draft lists into overall pick numbers, and from them fills the teams' picks,
 * the draft board and the league's roster state. Whatever reads the lists goes through
 * `listedPicks`, which needs the league's teams to be in place because it multiplies rounds by
 * their number. In a full load the draft order has to be read before the results, since the
 * board's open picks come from `draftPicks`.
 */
#include "sites/cbs/draft.h"

#include "league/setup/league_configuration.h"
#include "league/setup/sparse_list.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "sites/cbs/players.h"
#include "sites/draft_assembly.h"
#include "sites/site_text.h"

#include <algorithm>
#include <cmath>

namespace tessellor::cbs {
namespace {

struct ListedPick {
    int overall = 0;
    QString teamName;
    /// Empty while the pick is open.
    QString playerID;
};

std::vector<ListedPick> listedPicks(const OrderedJson& drafts, const LeagueConfiguration& league) {
    std::vector<ListedPick> picks;
    for (const auto& [label, entries] : members(drafts)) {
        const double round = toNumber(replaceFirst(QString::fromStdString(label).toLower(), "round"), 0);
        if (round < 1 || round != std::floor(round))
            continue;
        for (const OrderedJson& entry : elements(entries)) {
            const int inRound = toInt(element(entry, 0));
            // With 10 teams, pick 4 of "Round 3" is (3 - 1) * 10 + 4 = 24. The sum is done in
            // `double`, so that a huge round number fails the limit below instead of overflowing
            // an `int`.
            const double overall = (round - 1) * static_cast<double>(league.teams().size()) + inRound;
            if (inRound >= 1 && overall <= SparseList::MAX_INDEX)
                picks.push_back({static_cast<int>(overall), toText(element(entry, 1)), toText(element(entry, 2))});
        }
    }
    return picks;
}

} // namespace

void assignDraftPicks(const OrderedJson& drafts, const LeagueFacts& facts, LeagueConfiguration& league) {
    for (int id = 0; id < std::ssize(league.teams()); ++id)
        league.getTeam(id)->draftPicks.clear();
    for (const ListedPick& pick : listedPicks(drafts, league)) {
        // A name that matches no team is looked up as `UNKNOWN_TEAM`, and the pick is dropped if
        // that yields no team.
        if (Team* team = league.getTeam(facts.teamNamed(pick.teamName).value_or(SitePick::UNKNOWN_TEAM)))
            team->draftPicks.push_back(pick.overall);
    }
}

void parseDraftOrderXML(const OrderedJson& drafts, const LeagueFacts& facts, LeagueConfiguration& league) {
    if (facts.isDraftBoardSetUp && !facts.isOfflineDraft)
        assignDraftPicks(drafts, facts, league);
    else
        DraftAssembly::dealPicksInTeamOrder(league);
}

DraftResults parseDraftResultsXML(const OrderedJson& drafts, LoadKind kind, const LeagueFacts& facts,
                                  LeagueConfiguration& league) {
    DraftResults results;
    if (facts.isOfflineDraft)
        return results;
    // Open picks go in first, so that the made ones below overwrite their entries.
    if (kind == LoadKind::Full) {
        for (const Team& team : league.teams()) {
            for (const int pick : team.draftPicks)
                results.board[pick] = {team.teamID};
        }
    }
    for (const ListedPick& pick : listedPicks(drafts, league)) {
        if (pick.playerID.isEmpty())
            continue;
        addSpecialPlayers(pick.playerID, "", league);
        if (addUnlistedPlayer(pick.playerID, "Unknown Draft Pick", 0, league))
            results.unknownPlayers.append(pick.playerID);
        // A pick under an unmatched name stays on the board, as `UNKNOWN_TEAM`'s.
        results.board[pick.overall] = {facts.teamNamed(pick.teamName).value_or(SitePick::UNKNOWN_TEAM),
                                       PlayerOnTeam{.playerID = pick.playerID, .draftPick = pick.overall}};
        DraftAssembly::notePickOnRoster(league, pick.playerID, pick.overall);
    }
    return results;
}

void settleRosterState(const SiteDraftBoard& board, LeagueConfiguration& league) {
    const auto isMade = [](const auto& pick) { return pick.second.player.has_value(); };
    if (board.empty() || !isMade(*board.begin())) {
        league.setRosterState(league.nflWeek() > 1 ? RosterState::INSEASON : RosterState::PREVIOUS);
        return;
    }
    const qsizetype picks = static_cast<qsizetype>(league.draftRounds()) * league.numOfTeams();
    // The count matters because a board of made picks alone passes `all_of`: with 15 rounds and 10
    // teams, 149 made picks still mean `DRAFT`, and so do 150 entries of which one is open.
    const bool isOver = std::ssize(board) >= picks && std::ranges::all_of(board, isMade);
    league.setRosterState(isOver ? RosterState::INSEASON : RosterState::DRAFT);
}

void notePicksOnRosters(const OrderedJson& drafts, LeagueConfiguration& league) {
    for (const ListedPick& pick : listedPicks(drafts, league))
        DraftAssembly::notePickOnRoster(league, pick.playerID, pick.overall);
}

} // namespace tessellor::cbs
