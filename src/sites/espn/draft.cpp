/*
 * Numbers the picks of a draft and derives from them who holds which pick, how far the draft has
 * got and which player each made pick took. `listedPicks` turns the JSON into a flat list, on
 * which `adoptPicks`, `parseDraftResults` and `draftBoard` then work. Last year's recap is read
 * apart from that list and yields just the first round of each position.
 */
#include "sites/espn/draft.h"

#include "league/setup/league_configuration.h"
#include "league/setup/sparse_list.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "sites/draft_assembly.h"

#include <algorithm>
#include <map>

namespace tessellor::espn {
namespace {

bool isEmptyMarker(const QString& text) {
    // Trimming takes a non-breaking space away too.
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || trimmed == "0000" || trimmed == "--empty--";
}

template <class Predicate>
void dropPicks(LeagueConfiguration& league, Predicate isDropped) {
    for (int id = 0; id < league.numOfTeams(); ++id)
        std::erase_if(league.getTeam(id)->draftPicks, isDropped);
}

} // namespace

bool ListedPick::isMade() const {
    return !isEmptyMarker(text);
}

ListedPicks listedPicks(const OrderedJson& draft, const std::function<int(const OrderedJson&)>& holderOf) {
    ListedPicks picks;
    for (const OrderedJson& round : elements(draft)) {
        for (const OrderedJson& pick : elements(member(round, "picks"))) {
            // The number is one more than the picks kept so far, across rounds: after a round of
            // 10, the next round starts at 11. Once a number is refused the list stops growing, so
            // the rest of the picks are left out too.
            if (const int overall = static_cast<int>(picks.size()) + 1; SparseList::accepts(overall))
                picks.push_back({overall, holderOf(pick), toText(member(pick, "playerId"))});
        }
    }
    return picks;
}

ListedPicks leaguePicks(const OrderedJson& draft, LeagueConfiguration& league) {
    return listedPicks(draft, [&](const OrderedJson& pick) {
        const Team* team = league.getTeamByName(toText(member(pick, "team")));
        return team ? team->teamID : SitePick::UNKNOWN_TEAM;
    });
}

void adoptPicks(const ListedPicks& picks, LeagueConfiguration& league) {
    // Listed picks leave their old holders before any is handed out, so that no pick ends up with
    // two teams. A pick whose listed holder is not in the league stays where it is. `pick - 1` is
    // its index, since the list has no gaps.
    dropPicks(league, [&](int pick) {
        const ListedPick* listed = SparseList::find(picks, pick - 1);
        return listed && league.getTeam(listed->teamID);
    });
    for (const ListedPick& pick : picks) {
        // Keeps a sorted list sorted: pick 8 goes between 3 and 12.
        if (Team* holder = league.getTeam(pick.teamID))
            holder->draftPicks.insert(std::ranges::upper_bound(holder->draftPicks, pick.overall), pick.overall);
    }
    league.setRosterState(!picks.empty() && picks.front().isMade() ? RosterState::DRAFT : RosterState::PREVIOUS);
}

void parseDraftResults(const ListedPicks& picks, LeagueConfiguration& league) {
    const bool isWholeDraft = DraftAssembly::settleDraftLength(league, std::ssize(picks));
    // 16 rounds of 12 teams make 192 the last pick, so 193 and up are taken away.
    if (isWholeDraft)
        dropPicks(league, [last = league.draftRounds() * league.numOfTeams()](int pick) { return pick > last; });
    adoptPicks(picks, league);
    // Has to follow `adoptPicks`, which sets the roster state as well and would overwrite this
    // one.
    if (isWholeDraft && std::ranges::all_of(picks, &ListedPick::isMade))
        league.setRosterState(RosterState::INSEASON);
}

SiteDraftBoard draftBoard(const ListedPicks& picks, const LeagueFacts& facts) {
    SiteDraftBoard board;
    for (const ListedPick& pick : picks) {
        SitePick& entry = board[pick.overall] = {pick.teamID};
        if (pick.isMade())
            entry.player = {.playerID = facts.players.value(pick.text.trimmed()), .draftPick = pick.overall};
    }
    return facts.draftedPlayersFoundOnRosters.credit(std::move(board));
}

void parseLastYearDraftResults(const OrderedJson& draftRecap, LeagueConfiguration& league) {
    const auto& rounds = elements(draftRecap);
    // The recap counts only if it has as many rounds as this league's draft, so that length must
    // be settled before.
    if (draftRecap.is_null() || std::ssize(rounds) != league.draftRounds())
        return;

    std::map<int, int> firstRounds;
    for (int round = 1; round <= league.draftRounds(); ++round) {
        const auto& picks = elements(member(rounds[round - 1], "picks"));
        if (std::ssize(picks) != league.numOfTeams())
            break;
        for (const OrderedJson& pick : picks) {
            const QString playerID = toText(member(pick, "playerId"));
            // Rounds run upwards and `try_emplace` keeps the first entry, so the earliest pick of
            // a position decides: round 14 gives 13, and round 1 stays 1.
            if (const Player* player = league.getPlayer(playerID); player && !isEmptyMarker(playerID))
                firstRounds.try_emplace(player->positionID, std::max(1, round - 1));
        }
    }
    for (const int positionID : league.usedPositionIDs()) {
        if (const auto found = firstRounds.find(positionID); found != firstRounds.end())
            league.setFirstRoundForPosition(positionID, found->second);
    }
}

} // namespace tessellor::espn
