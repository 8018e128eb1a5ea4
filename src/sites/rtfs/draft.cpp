/*
 * Translates a parsed draft into the league set-up and into a board of picks keyed by overall
 * number. `applyDraft` serves the full load: it sets the draft and keeper rules, estimates the
 * roster state and, if the site lists an order, settles that state and deals the picks to the
 * teams. It returns the order with the board, and `readBoard` later takes that order to rebuild
 * the board without changing the league. Both get the site's picks from `listedPicks`, so they
 * agree on which ones count.
 */
#include "sites/rtfs/draft.h"

#include "league/setup/league_configuration.h"
#include "league/setup/sparse_list.h"
#include "platform/look_up.h"
#include "sites/draft_assembly.h"
#include "sites/league_assembly.h"
#include "sites/rtfs/site_index.h"

#include <algorithm>
#include <utility>

namespace tessellor::rtfs {

namespace {

constexpr int KEEPERS = 3;
/// A draft counts as under way from half an hour before it begins.
constexpr int LOBBY_SECONDS = 1800;
/// Rosters that lack no more players than this have been drafted.
constexpr int OPEN_PLACES = 2;

/// Nothing for a pick that no draft can have.
std::optional<int> overallNumber(const LeagueConfiguration& league, const Pick& pick) {
    // In a draft of 12 teams, round 3, number 4 is 2 × 12 + 4 = 28. The product is taken in 64
    // bits because the parser sets no upper limit on a pick's round or number.
    const qint64 overall = qint64(pick.round - 1) * league.numOfTeamsInDraft() + pick.number;
    if (pick.round == 0 || pick.number == 0 || overall > SparseList::MAX_INDEX)
        return std::nullopt;
    return static_cast<int>(overall);
}

int lastPick(const LeagueConfiguration& league, const Draft& draft) {
    // 15 rounds of 12 teams give 180. If the answer names no rounds this is 0, and no place is
    // filled from the order.
    return std::min(draft.rounds * league.numOfTeamsInDraft(), SparseList::MAX_INDEX);
}

/// The picks that the answer lists, by overall number, in its order.
std::vector<std::pair<int, SitePick>> listedPicks(const LeagueConfiguration& league, const Draft& draft,
                                                  const SiteIndex& index) {
    std::vector<std::pair<int, SitePick>> picks;
    for (const Pick& pick : draft.picks) {
        const std::optional<int> overall = overallNumber(league, pick);
        SitePick entry{index.rtfsToTeamId(pick.teamID).value_or(SitePick::UNKNOWN_TEAM)};
        const Team* owner = league.getTeam(entry.teamID);
        // Skips a pick that has no usable number or whose team is not in the league, so callers
        // may use the team of a listed pick without a check.
        if (!overall || !owner)
            continue;
        // Looked up within the conference of the pick's owner. If the player is not found, the
        // pick stays listed with its team but without a player.
        const QString playerID = index.rtfsToPlayerId(pick.rtfsID, owner->conferenceID);
        if (const bool isKeeper = pick.kind == Pick::Keeper; pick.kind != Pick::Open && !playerID.isEmpty())
            entry.player = {playerID, isKeeper, *overall, isKeeper ? *overall : 0};
        picks.emplace_back(*overall, std::move(entry));
    }
    return picks;
}

void applyDraftRules(LeagueConfiguration& league, const Draft& draft) {
    league.setDraftType(draft.isSerpentine ? DraftType::SERPENTINE : DraftType::ROUNDROBIN);
    // Must come first: the dynasty test and the keeper limits below read the rounds back. A
    // missing count falls back to the roster size and so never looks like a dynasty draft.
    league.setDraftRounds(draft.rounds == 0 ? league.rosterSize() : draft.rounds);

    // The site has one word for both kinds: in a dynasty league the draft is too short to fill the rosters.
    const bool isDynasty = league.rosterSize() > league.draftRounds();
    KeeperRules keepers = LeagueAssembly::usualKeeperRules(KEEPERS);
    keepers.earliestRound = std::min(keepers.earliestRound, league.draftRounds());
    keepers.roundUFA = std::min(keepers.roundUFA, league.draftRounds());
    // Reads the dynasty flag as it stood before the next line overwrites it. A league so flagged
    // whose draft does fill the rosters, such as 16 rounds for 16 places, becomes a keeper league
    // instead.
    keepers.isKeeperLeague = keepers.isHybridLeague = league.isDynastyLeague() && !isDynasty;
    league.setIsDynastyLeague(isDynasty);
    league.setKeeperRules(keepers);
}

/// Goes by the week, the rosters and the draft's clock, before any pick is looked at.
void estimateRosterState(LeagueConfiguration& league, const Draft& draft, RosterSizes sizes) {
    const auto setDrafting = [&](bool isDrafting) {
        league.setRosterState(isDrafting ? RosterState::DRAFT : RosterState::INSEASON);
    };
    // The order of the tests matters: after week 1 the season has begun, whatever the draft's
    // fields say.
    if (league.nflWeek() > 1) {
        setDrafting(false);
    } else if (!draft.isOnline) {
        // Empty rosters mean that an offline draft has not begun. With a roster size of 16, a
        // smallest roster of 13 still counts as drafting (13 < 14), and one of 14 as done.
        if (sizes.largest == 0)
            league.setRosterState(RosterState::PREVIOUS);
        else
            setDrafting(sizes.smallest < league.rosterSize() - OPEN_PLACES);
    } else if (draft.isEstablished && draft.countdown <= LOBBY_SECONDS) {
        // With 16 rounds and 12 teams, 191 picks made is still drafting and 192 is not.
        setDrafting(draft.made < league.draftRounds() * league.numOfTeamsInDraft());
    } else {
        // Reached by an online draft that is not established yet or is more than half an hour
        // away.
        league.setRosterState(RosterState::PREVIOUS);
        // Players on rosters before the draft can only have been kept.
        if (sizes.largest > 0 && !league.isDynastyLeague()) {
            KeeperRules keepers = league.keeperRules();
            keepers.isKeeperLeague = keepers.isHybridLeague = true;
            league.setKeeperRules(keepers);
        }
    }
}

/// Keepers are never selected, so a draft is also over once its last pick is made.
bool isFinished(const LeagueConfiguration& league, const Draft& draft) {
    // The flag is carried from pick to pick: one not made clears it, and only the made last pick
    // sets it again. Made, keeper, made as the last pick gives true, false, true. An empty list
    // counts as finished, which is why `applyDraft` also looks at the rosters.
    bool finished = true;
    for (const Pick& pick : draft.picks)
        finished = pick.kind == Pick::Made && (finished || overallNumber(league, pick) == lastPick(league, draft));
    return finished;
}

DraftOrder orderOf(const LeagueConfiguration& league, const Draft& draft, const SiteIndex& index) {
    std::map<int, int> places;
    for (const auto& [siteTeamID, place] : draft.order) {
        if (const std::optional<int> teamID = index.rtfsToTeamId(siteTeamID); teamID && draft.isEstablished)
            places[*teamID] = place;
    }

    DraftOrder order;
    const int teams = league.numOfTeamsInDraft();
    for (const int teamID : league.teamsInDraft()) {
        // Runs over the roster size, which may exceed the rounds drafted; `applyPicks` and
        // `readBoard` ignore places past the last pick.
        for (int round = 0; round < league.rosterSize(); ++round) {
            const bool isReversed = draft.isSerpentine && round % 2 == 1;
            // `round` counts from 0, so the odd ones run backwards in a serpentine draft. With 12
            // teams, place 3 gets 3, then 12 + 13 - 3 = 22, then 24 + 3 = 27.
            order[teams * round + (isReversed ? teams + 1 - places[teamID] : places[teamID])] = teamID;
        }
    }
    return order;
}

SiteDraftBoard applyPicks(LeagueConfiguration& league, const Draft& draft, const SiteIndex& index,
                          const DraftOrder& order) {
    SiteDraftBoard board;
    // Writes to the board and to the team's own list together, so that neither misses a pick.
    const auto deal = [&](int overall, const SitePick& pick) {
        board[overall] = pick;
        league.getTeam(pick.teamID)->draftPicks.push_back(overall);
    };
    for (const auto& [overall, pick] : listedPicks(league, draft, index)) {
        deal(overall, pick);
        // Only a keeper that could not be marked on a roster is added to the team, and only in the
        // DRAFT state, so the roster state has to be settled before this runs.
        if (pick.player && !DraftAssembly::markDraftedOnRoster(league, *pick.player) && pick.player->isKeeper &&
            league.rosterState() == RosterState::DRAFT)
            league.setPlayerOnTeam(pick.teamID, *pick.player);
    }
    // Fills the gaps with picks that have a team but no player. It runs second so that the site's
    // own listing wins over the computed order.
    for (const auto& [overall, teamID] : order) {
        if (overall >= 1 && overall <= lastPick(league, draft) && !board.contains(overall))
            deal(overall, {teamID});
    }
    return board;
}

} // namespace

LoadedDraft applyDraft(LeagueConfiguration& league, const Draft& draft, const SiteIndex& index, RosterSizes sizes) {
    // Must precede the estimate, which reads the rounds, the dynasty flag and the keeper rules set
    // here.
    applyDraftRules(league, draft);
    estimateRosterState(league, draft, sizes);
    // Without an order the estimated roster state stands, and both the order and the board are
    // returned empty.
    if (!draft.hasOrder) {
        league.setInitDraftOrder(league.teamsInDraft());
        return {};
    }

    // Replaces the estimate, now that the picks can be looked at. A smallest roster of 0 keeps the
    // draft open up to week 1, even if every listed pick is made.
    const bool isOver = league.nflWeek() > 1 || (isFinished(league, draft) && sizes.smallest != 0);
    league.setRosterState(isOver ? RosterState::INSEASON : RosterState::DRAFT);
    DraftOrder order = orderOf(league, draft, index);
    SiteDraftBoard board = applyPicks(league, draft, index, order);
    if (draft.rounds < league.rosterSize())
        league.setIsDynastyLeague(true);
    return {std::move(order), std::move(board)};
}

SiteDraftBoard readBoard(const LeagueConfiguration& league, const Draft& draft, const SiteIndex& index,
                         const DraftOrder& order) {
    SiteDraftBoard board;
    // Gives each place up to the last pick a team, or UNKNOWN_TEAM where the order has none; the
    // listed picks then overwrite theirs.
    for (int overall = 1; overall <= lastPick(league, draft); ++overall)
        board[overall] = {lookUp(order, overall).value_or(SitePick::UNKNOWN_TEAM)};
    for (auto& [overall, pick] : listedPicks(league, draft, index))
        board[overall] = std::move(pick);
    return board;
}

} // namespace tessellor::rtfs
