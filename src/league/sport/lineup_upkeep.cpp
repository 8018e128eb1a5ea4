/*
 * Keeps lineups, rosters and the player list in step with each other inside the shared
 * LeagueConfiguration. Lineup entries refer to players by ID, so the functions either rewrite
 * those IDs or add the player that an ID lacks. Locking also draws on isTeamPlaying, and thus on
 * the loaded game schedule.
 */
#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"

#include <iterator>

namespace tessellor::CommonModules {

namespace {

/// Marks the copy of a player in another conference's pool.
constexpr auto CONFERENCE_COPY = "_oos_";

// Keeps the text before the first marker, so "12_oos_3" becomes "12". An ID without the marker
// comes back unchanged.
QString withoutConference(const QString& playerID) {
    return playerID.section(CONFERENCE_COPY, 0, 0);
}

// Copies are gathered first because removing players while walking the list would disturb the
// walk. An existing base player wins over its copies; without one, the first copy takes the base
// ID and later copies are dropped.
void mergeConferenceCopies(LeagueConfiguration& league) {
    std::vector<std::pair<QString, Player>> copies;
    for (const auto& [playerID, player] : league.Players()) {
        if (playerID.contains(CONFERENCE_COPY))
            copies.emplace_back(playerID, player);
    }
    for (auto& [copyID, player] : copies) {
        league.removePlayer(copyID);
        player.playerID = withoutConference(copyID);
        player.name = player.name.section(" (", 0, 0);
        if (!league.getPlayer(player.playerID))
            league.setPlayer(player.playerID, player);
    }
}

} // namespace

void lockLineup() {
    auto& league = LeagueConfiguration::instance();
    for (int team = 0; team < std::ssize(league.teams()); ++team) {
        for (LineupInfo& entry : league.getTeamLineup(team)) {
            if (entry.playerID.isEmpty())
                continue;
            // The lock below reads the player's team through the pointer from getPlayer, so an
            // unlisted ID first gets a placeholder player.
            if (!league.getPlayer(entry.playerID)) {
                const std::vector<int>& used = league.usedPositionIDs();
                league.setPlayer(entry.playerID, {.name = "Unkown",
                                                  .positionID = used.empty() ? 0 : used.front(),
                                                  .nflTeam = "FA",
                                                  .playerID = entry.playerID});
            }
            // Assigned either way, so a lock set earlier is lifted when the team is not playing.
            entry.isLocked = isTeamPlaying(league.getPlayer(entry.playerID)->nflTeam);
        }
    }
}

void adjustLineupPlayerIDs() {
    auto& league = LeagueConfiguration::instance();
    if (!league.multiRostersPerPlayer())
        return;
    for (int team = 0; team < league.numOfTeams(); ++team) {
        for (const PlayerOnTeam& rostered : league.getTeamRoster(team)) {
            // Looks the entry up by the base ID and then gives it the full ID from this team's
            // roster. A rostered player who is not in the lineup is passed over.
            if (LineupInfo* entry = league.getLineupPlayer(team, basePlayerID(rostered.playerID)))
                entry->playerID = rostered.playerID;
        }
    }
}

void changePlayerPool() {
    auto& league = LeagueConfiguration::instance();
    if (league.leagueProvider() != LeagueProvider::RTFSPORTS || !league.multiRostersPerPlayer())
        return;
    league.setMyTeamID(league.myTeamID()); // Has the teams in the draft worked out anew.
    mergeConferenceCopies(league);
    for (int team = 0; team < std::ssize(league.teams()); ++team) {
        // Rosters and lineups are cut by the same rule as the player list, so their IDs still
        // match the merged players.
        for (PlayerOnTeam& rostered : league.getTeam(team)->roster)
            rostered.playerID = withoutConference(rostered.playerID);
        for (LineupInfo& entry : league.getTeamLineup(team))
            entry.playerID = withoutConference(entry.playerID);
    }
}

} // namespace tessellor::CommonModules
