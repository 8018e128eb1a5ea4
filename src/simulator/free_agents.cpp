/*
 * Fills and maintains ranked lists of unrostered players by position. A rebuild empties the
 * singleton, appends every eligible league player unsorted, and only then sorts each position and
 * closes it with a placeholder, so ranks mean nothing until that last step. Later removals and
 * returns edit the sorted main list in place and raise a flag that tells readers its threshold is
 * stale. Writers reach a position through pools(), readers through heldPools(), which creates
 * nothing.
 */
#include "simulator/free_agents.h"

#include "league/calendar/nfl_week.h"
#include "league/results/projections.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "simulator/pseudo_players.h"
#include "simulator/team_rosters.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessellor {

namespace {

FreeAgent entryOf(const QString& playerID, double points) {
    const Player* player = LeagueConfiguration::instance().getPlayer(playerID);
    // An ID the league doesn't know still gives an entry, with its ID and points but an empty name
    // and team.
    return player ? FreeAgent{player->name, player->nflTeam, playerID, points} : FreeAgent{{}, {}, playerID, points};
}

FreeAgent rankedEntryOf(const QString& playerID) {
    return entryOf(playerID, Projections::instance().getPlayerFantasyPointsForRanking(playerID));
}

const FreeAgent& atRank(const std::vector<FreeAgent>& pool, int rank) {
    // Static because callers get a reference that must outlive this call.
    static const FreeAgent nobody;
    if (pool.empty())
        return nobody;
    return holds(pool, rank) ? pool[rank] : pool.back();
}

void sortBestFirst(std::vector<FreeAgent>& pool) {
    std::ranges::stable_sort(pool, std::ranges::greater(), [](const FreeAgent& entry) {
        // NaN compares false with everything, which would break the strict order the sort needs,
        // so it counts as the lowest double and sinks to the end. Equal points keep their order of
        // insertion.
        return std::isnan(entry.fantasyPoints) ? std::numeric_limits<double>::lowest() : entry.fantasyPoints;
    });
}

FreeAgent registerPlaceholder(int positionID) {
    LeagueConfiguration& league = LeagueConfiguration::instance();
    const QString playerID = placeholderID(positionID);
    const QString name = "Other " + league.getPositionName(positionID);
    // Must come before entryOf below, which looks the player up to copy his name.
    league.setPlayer(playerID, {.name = name, .positionID = positionID, .nflTeam = "", .playerID = playerID});

    Projection& projection = Projections::instance().record(playerID);
    // Scores zero with certainty in every future week, so the projection agrees with the zero
    // points of his entry.
    for (const int week : league.allFutureWeeks()) {
        projection.setFantasyPoints(week, 0);
        projection.setProbDist(week, ZERO_DIST);
        projection.setProbZero(week, 1);
    }
    return entryOf(playerID, 0);
}

QSet<QString> rosteredPlayers() {
    QSet<QString> playerIDs;
    for (int team = 0; team < LeagueConfiguration::instance().numOfTeams(); ++team) {
        for (const PlayerOnRoster& entry : TeamRosters::instance().getTeamRoster(team))
            playerIDs.insert(entry.playerID);
    }
    return playerIDs;
}

} // namespace

void FreeAgents::clear() {
    _pools.clear();
}

void FreeAgents::clearFreeAgents(int positionID) {
    pools(positionID).main.clear();
}

// Appends without sorting; completePools has to follow before ranks are used.
void FreeAgents::add(int positionID, const QString& playerID) {
    pools(positionID).main.push_back(rankedEntryOf(playerID));
    setResetPseudoWaiverThreshold(positionID, true);
}

void FreeAgents::addWithCurrentWeekFantasyPoints(int positionID, const QString& playerID) {
    const double points = Projections::instance().getPlayerFantasyPoints(playerID, adviceWeek());
    pools(positionID).currentWeek.push_back(entryOf(playerID, points));
}

void FreeAgents::completePools(int positionID, const FreeAgent& placeholder) {
    Pools& position = pools(positionID);
    sortBestFirst(position.main);
    sortBestFirst(position.currentWeek);
    // Pushed after the sort, so it ends the pool even behind players with negative points. A
    // second call without clearing would add a second placeholder.
    position.main.push_back(placeholder);
    position.resetThreshold = true;
}

void FreeAgents::addFreeAgentByPlayerID(const QString& playerID) {
    const Player* player = LeagueConfiguration::instance().getPlayer(playerID);
    if (!player)
        return;
    const FreeAgent entry = rankedEntryOf(playerID);
    Pools& position = pools(player->positionID);
    const auto isWeaker = [&](const FreeAgent& other) { return other.fantasyPoints < entry.fantasyPoints; };
    // Inserts before the first weaker entry: 9 points going into 12, 9, 5 land at index 2, behind
    // the equal 9.
    position.main.insert(std::ranges::find_if(position.main, isWeaker), entry);
    position.resetThreshold = true;
}

void FreeAgents::remove(int positionID, int rank) {
    Pools& position = pools(positionID);
    // Keeping the placeholder means that a position whose players are all gone still yields an
    // entry with an ID.
    if (holds(position.main, rank) && position.main[rank].playerID != placeholderID(positionID)) {
        position.main.erase(position.main.begin() + rank);
        position.resetThreshold = true;
    }
}

void FreeAgents::removeByPlayerID(int positionID, const QString& playerID) {
    // An absent player gives rank -1, which removes nobody, yet the flag below is raised all the
    // same.
    remove(positionID, rankOf(positionID, playerID));
    setResetPseudoWaiverThreshold(positionID, true);
}

int FreeAgents::rankOf(int positionID, const QString& playerID) const {
    const std::vector<FreeAgent>& pool = getFreeAgents(positionID);
    const auto found = std::ranges::find(pool, playerID, &FreeAgent::playerID);
    return found == pool.end() ? -1 : static_cast<int>(found - pool.begin());
}

// The reference points into the pool's vector, so adding or removing entries there can invalidate
// it.
const FreeAgent& FreeAgents::getFreeAgent(int positionID, int rank) const {
    return atRank(getFreeAgents(positionID), rank);
}

const FreeAgent& FreeAgents::getFreeAgentByCurrentWeekRank(int positionID, int rank) const {
    return atRank(getFreeAgentsByCurrentWeekRank(positionID), rank);
}

const std::vector<FreeAgent>& FreeAgents::getFreeAgents(int positionID) const {
    return heldPools(positionID).main;
}

const std::vector<FreeAgent>& FreeAgents::getFreeAgentsByCurrentWeekRank(int positionID) const {
    return heldPools(positionID).currentWeek;
}

bool FreeAgents::getResetPseudoWaiverThreshold(int positionID) const {
    return heldPools(positionID).resetThreshold;
}

void FreeAgents::setResetPseudoWaiverThreshold(int positionID, bool reset) {
    pools(positionID).resetThreshold = reset;
}

FreeAgents::Pools& FreeAgents::pools(int positionID) {
    return growTo(_pools, positionID);
}

const FreeAgents::Pools& FreeAgents::heldPools(int positionID) const {
    // A const reader can't grow the list, so a position without pools shares this empty one, its
    // flag false.
    static const Pools none;
    return holds(_pools, positionID) ? _pools[positionID] : none;
}

void GenerateFreeAgents::generate() {
    LeagueConfiguration& league = LeagueConfiguration::instance();
    FreeAgents& freeAgents = FreeAgents::instance();
    const std::vector<int>& usedPositions = league.usedPositionIDs();
    const QSet<QString> rostered = rosteredPlayers();

    freeAgents.clear();
    for (const auto& [playerID, player] : league.Players()) {
        // Both markers must occur in the ID; a player with just one of them stays in.
        const bool isCopyInOtherPool = playerID.contains(u"_oos_") && playerID.contains(u"_inst_");
        if (!contains(usedPositions, player.positionID) || rostered.contains(playerID) || isCopyInOtherPool ||
            isStandInID(playerID))
            continue;
        freeAgents.add(player.positionID, playerID);
        freeAgents.addWithCurrentWeekFantasyPoints(player.positionID, playerID);
    }
    // Registering placeholders adds league players, so it waits until the loop over those players
    // is done.
    for (const int position : usedPositions)
        freeAgents.completePools(position, registerPlaceholder(position));
}

void GenerateFreeAgents::clear() {
    FreeAgents::instance().clear();
    PseudoPlayers::instance().clear();
    // Sent last, so listeners find both the pools and the pseudo players already empty. A rebuild
    // through generate() doesn't send it.
    FreeAgents::instance().cleared();
}

} // namespace tessellor
