/*
 * Advises on a pick by trial: `recommendPick` puts one free agent on the picking team's roster,
 * evaluates the league, notes the title chance and undoes the change, and `recordPick` then drafts
 * the leader for good. The board must be built first, since picks missing from it are ignored.
 * `Drafts` carries the candidates, the search ranks and the list of changed positions from call to
 * call. Whatever alters rosters or pseudo players has to add to that list before the next
 * evaluation.
 */
#include "engines/recommend_draft_picks.h"

#include "engines/drafts.h"
#include "engines/outlook.h"
#include "league/results/projections.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "simulator/free_agents.h"
#include "simulator/pseudo_players.h"
#include "simulator/roster_player.h"
#include "simulator/what_if_stages.h"

#include <QScopeGuard>

#include <algorithm>
#include <optional>

namespace tessellor::RecommendDraftPicks {

namespace {

/// The candidates tried after the best free agent of every position.
constexpr int EXTRA_CANDIDATES = 7;

void admitPositions(int pick, int team, int iteration) {
    LeagueConfiguration& league = LeagueConfiguration::instance();
    Drafts& drafts = Drafts::instance();
    if (iteration == 0) {
        drafts.allowedPositionIDs.clear();
        drafts.draftRecommendations.clear();
    }

    // Pick numbers start at 1: with 12 teams, pick 12 is in round 1 and pick 13 in round 2. The
    // `max` avoids a division by zero when no team drafts.
    const int round = 1 + (pick - 1) / std::max(1, league.numOfTeamsInDraft());
    const std::vector<int> held = TeamRosters::instance().getPositionDepth(team);
    for (const int position : league.usedPositionIDs()) {
        const std::optional<int> limit = league.rosterLimit(position);
        const double firstRound = league.getFirstRoundForPosition(position);
        const bool isAllowed = iteration == 0 ? (!limit || held.at(position) < *limit) && firstRound <= round
                                              : firstRound == round && !contains(drafts.allowedPositionIDs, position);
        if (isAllowed) {
            drafts.allowedPositionIDs.push_back(position);
            drafts.rankOfFreeAgent[position] = 0;
        }
    }
}

std::optional<int> positionToTry(int iteration) {
    const Drafts& drafts = Drafts::instance();
    if (holds(drafts.allowedPositionIDs, iteration))
        return drafts.allowedPositionIDs[iteration];
    // With 5 allowed positions, iteration 7 takes the position of the candidate at index 2. The
    // list grows between calls, so this is whoever holds that place at the moment.
    const DraftRecommendation* leader =
        drafts.getDraftRecommendation(iteration - static_cast<int>(drafts.allowedPositionIDs.size()));
    return leader ? std::optional(leader->positionID) : std::nullopt;
}

/// The next free agent of the position who is in this draft's pool and no second instance of a candidate.
std::optional<DraftRecommendation> nextCandidate(int position) {
    Drafts& drafts = Drafts::instance();
    const std::vector<FreeAgent>& pool = FreeAgents::instance().getFreeAgents(position);
    // The rank is a reference into `Drafts`, so the next call for this position goes on where this
    // one stopped. A player passed over is not looked at again until the rank is reset.
    for (int& rank = drafts.rankOfFreeAgent[position]; holds(pool, rank); ++rank) {
        const QString& playerID = pool[rank].playerID;
        const auto isSamePlayer = [&](const DraftRecommendation& other) {
            return basePlayerID(other.playerID) == basePlayerID(playerID);
        };
        // The candidate keeps the rank from before the increment, which `recordPick` needs to take
        // him out of the pool.
        if (!playerID.contains(u"_oos_") && std::ranges::none_of(drafts.draftRecommendations, isSamePlayer))
            return DraftRecommendation{playerID, position, rank++};
    }
    return std::nullopt;
}

/// The pseudo player whom a pick at the position makes redundant: one who is worth nothing, else the deepest of that
/// position, else the last of any. The end of the roster when there is none.
int slotToFill(int team, int position) {
    const std::vector<PlayerOnRoster>& roster = TeamRosters::instance().getTeamRoster(team);
    // One past the last slot stands for no pseudo player at all, upon which `evaluateWith` appends
    // the candidate.
    int chosen = static_cast<int>(roster.size());
    int depth = 0;
    bool emptyFound = false;
    for (int slot = 0; slot < std::ssize(roster); ++slot) {
        const QString& playerID = roster[slot].playerID;
        if (!isPseudoPlayerID(playerID))
            continue;
        // IDs are matched in order of depth: the pseudo player of depth 1 counts only once that of
        // depth 0 has been met.
        if (!emptyFound && playerID == PseudoPlayers::getPseudoPlayerID(position, depth)) {
            chosen = slot;
            ++depth;
        } else if (Projections::instance().getPlayerFantasyPoints(playerID, SEASON_TOTAL_WEEK) == 0) {
            chosen = slot;
            emptyFound = true;
        } else if (depth == 0) {
            chosen = slot;
        }
    }
    return chosen;
}

const PlayoffTable& evaluateChanges() {
    Drafts& drafts = Drafts::instance();
    // The first evaluation builds every team afresh; after it, the tables describe the rosters, and each later one
    // needs only the positions that the candidates and the pseudo players' shifts changed.
    if (drafts.firstIteration)
        drafts.changedPositions = LeagueConfiguration::instance().usedPositionIDs();
    drafts.firstIteration = false;
    const PlayoffTable& result = PSSeasonCalculator::Stage3::run(drafts.changedPositions);
    // Emptied only after the run has read it; what the undo in `evaluateWith` adds next is kept
    // for the following evaluation.
    drafts.changedPositions.clear();
    return result;
}

const PlayoffTable& evaluateWith(const DraftRecommendation& candidate, int team, int pick) {
    TeamRosters& rosters = TeamRosters::instance();
    const int slot = slotToFill(team, candidate.positionID);
    const bool isAppended = !holds(rosters.getTeamRoster(team), slot);
    const QString replacedID = isAppended ? QString() : rosters.getTeamRoster(team)[slot].playerID;
    const auto noteChange = [&] {
        Drafts::instance().changedPositions.push_back(candidate.positionID);
        if (!isAppended)
            Drafts::instance().changedPositions.push_back(RosterPlayer::of(replacedID).positionID);
    };

    PseudoPlayers::instance().removeFreeAgentFromPseudoPlayers(candidate.positionID, candidate.playerID);
    rosters.setPlayer(team, slot, {candidate.playerID, pick});
    noteChange();
    // Runs once the evaluation below has returned, so the table describes the league with the
    // candidate although the rosters no longer hold him. The positions are noted again because
    // `evaluateChanges` has cleared the list; without them the next evaluation would still reckon
    // with this candidate.
    const auto undo = qScopeGuard([&] {
        if (isAppended)
            rosters.removePlayer(team, slot);
        else
            rosters.setPlayer(team, slot, {replacedID, 0});
        PseudoPlayers::instance().insertFreeAgentIntoPseudoPlayers(candidate.positionID, candidate.playerID);
        noteChange();
    });
    return evaluateChanges();
}

std::vector<double> everyTeamsChance(const PlayoffTable& result) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    std::vector<double> chances;
    for (int team = 0; team < league.numOfTeams(); ++team) {
        if (!league.isDynastyLeague() || contains(league.teamsInDraft(), team))
            chances.push_back(weightedTitleChance(result, team));
    }
    return chances;
}

void replacePseudoPlayers() {
    TeamRosters& rosters = TeamRosters::instance();
    rosters.removePseudoPlayers();
    rosters.addPseudoPlayers(PseudoPlayers::instance().findPseudoPlayerOrder(), true);
    // Pseudo players of any position may have moved, so the next evaluation has to rebuild them
    // all.
    Drafts::instance().changedPositions = LeagueConfiguration::instance().usedPositionIDs();
}

int positionOf(const QString& playerID) {
    return std::max(0, RosterPlayer::of(playerID).positionID);
}

} // namespace

void init() {
    initForKeepers({});
}

void initForKeepers(const std::map<int, std::vector<int>>& picksByTeam, bool placeRosteredPlayers) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    Drafts& drafts = Drafts::instance();
    // Each team's picks go in open, and its rostered players then overwrite theirs; the other way
    // round would reopen picks already made. A roster entry with pick 0 has no place on the board.
    for (const int team : league.teamsInDraft()) {
        const auto given = picksByTeam.find(team);
        for (const int pick : given != picksByTeam.end() ? given->second : league.teams().at(team).draftPicks)
            drafts.draftBoard[pick] = {team};
        for (const PlayerOnRoster& entry : TeamRosters::instance().getTeamRoster(team)) {
            if (placeRosteredPlayers && entry.draftPick != 0)
                drafts.draftBoard[entry.draftPick] = {team, entry.playerID};
        }
    }
    // The gain of the first recorded pick is measured against this.
    drafts.previousResult = LeagueDetails::instance().getLastResult();
    drafts.firstIteration = true;
}

void clear() {
    Drafts::instance().clear();
    Drafts::instance().abandoned();
}

int iterationsPerPick() {
    // Every used position counts, allowed or not. With 6 used there are 13 iterations; if only 4
    // are allowed, 9 of them go to the leaders' positions.
    return static_cast<int>(LeagueConfiguration::instance().usedPositionIDs().size()) + EXTRA_CANDIDATES;
}

void recommendPick(int pick, int iteration) {
    Drafts& drafts = Drafts::instance();
    const DraftPick* entry = drafts.getDraftPick(pick);
    if (!entry)
        return;
    const int team = entry->team;
    admitPositions(pick, team, iteration);

    const std::optional<int> position = positionToTry(iteration);
    std::optional<DraftRecommendation> candidate = position ? nextCandidate(*position) : std::nullopt;
    if (!candidate)
        return;

    const PlayoffTable& result = evaluateWith(*candidate, team, pick);
    candidate->winProb = weightedTitleChance(result, team);
    // Checked before the candidate joins the list, whose front is still the previous best. A tie
    // leaves `newResult` alone, just as it leaves the earlier candidate in front.
    if (drafts.draftRecommendations.empty() || drafts.draftRecommendations.front().winProb < candidate->winProb)
        drafts.newResult = everyTeamsChance(result);
    drafts.addDraftRecommendation(std::move(*candidate));
}

void insertPlayerOnRoster(const QString& playerID, int team, int pick) {
    // A repeated call for a player already on the team changes nothing.
    if (TeamRosters::instance().getRosterSlot(team, playerID) >= 0)
        return;
    TeamRosters::instance().addPlayer(team, {playerID, pick});
    replacePseudoPlayers();
    PseudoPlayers::instance().updatePseudoPlayers(positionOf(playerID));
}

void removePlayerOnRoster(const QString& playerID, int team) {
    const int slot = TeamRosters::instance().getRosterSlot(team, playerID);
    const int position = slot >= 0 ? positionOf(playerID) : 0;
    TeamRosters::instance().removePlayer(team, slot);
    replacePseudoPlayers();
    PseudoPlayers::instance().updatePseudoPlayers(position);
}

bool makePick(int pick, int iteration, int lastIteration) {
    const DraftPick* entry = Drafts::instance().getDraftPick(pick);
    // The call that records the pick still returns false; true comes from a later call that finds
    // the pick filled.
    if (entry && !entry->playerID.isEmpty())
        return true;
    recommendPick(pick, iteration);
    if (iteration == lastIteration)
        recordPick(pick);
    return false;
}

void recordPick(int pick) {
    Drafts& drafts = Drafts::instance();
    DraftPick* entry = drafts.getDraftPick(pick);
    const DraftRecommendation* best = drafts.getDraftRecommendation(0);
    if (!entry || !best)
        return;

    PseudoPlayers::instance().removeFreeAgentFromPseudoPlayers(best->positionID, best->playerID);
    // The rank dates from when the candidate was tried, so it fits only as long as this position's
    // pool has not changed since.
    FreeAgents::instance().remove(best->positionID, best->freeAgentRank);
    TeamRosters::instance().addPlayer(entry->team, {best->playerID, pick});
    replacePseudoPlayers();

    const PlayoffTable& result = evaluateChanges();
    entry->playerID = best->playerID;
    entry->winProb = titleChance(result, entry->team);
    // Going from 0.10 to 0.13 gives 0.03. Without a previous result the gain is NaN, and
    // `createValueTable` lists the player without a value.
    entry->gain = entry->winProb - drafts.getPreviousResult(entry->team);
    // Refilled for every team, since one team's pick shifts the chances of the others and their
    // next gain must start from here.
    drafts.previousResult.clear();
    for (int team = 0; team < LeagueConfiguration::instance().numOfTeams(); ++team)
        drafts.previousResult.push_back(titleChance(result, team));
}

} // namespace tessellor::RecommendDraftPicks
