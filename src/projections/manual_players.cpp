/*
 * Fills the dictionary and lineups of a hand-made league from the sport data. Position codes are
 * first mapped to the league's position IDs, then the players with a mapped position enter the
 * dictionary under their first ID, and last each team's roster is matched against that dictionary.
 */
#include "projections/manual_players.h"

#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "league/sport/sport_info.h"

#include <QHash>

namespace tessellor {
namespace {

/// The league's position ID for each position code of the sport data.
QHash<QString, int> positionIDsByCode(LeagueConfiguration& league) {
    const std::vector<int>& used = league.usedPositionIDs();
    QHash<QString, int> positionIDs;
    // Of merged positions ("RB+WR") the last that names a code takes it, but the first exact name beats them all.
    for (const int positionID : used) {
        for (const QString& code : league.getPositionName(positionID).split('+'))
            positionIDs.insert(code, positionID);
    }
    // Runs backwards so that the first of two equal names is written last and stays. With "RB" as
    // 2 and "RB+WR" as 3, the loop above leaves RB at 3, and this one puts it back to 2 while WR
    // stays at 3.
    for (auto positionID = used.rbegin(); positionID != used.rend(); ++positionID)
        positionIDs.insert(league.getPositionName(*positionID), *positionID);

    // A group that the league uses takes over its members, even one that has a position of its
    // own. Without the group the members keep what they had.
    const auto combine = [&](const QString& group, std::initializer_list<const char*> members) {
        if (!positionIDs.contains(group))
            return;
        for (const char* member : members)
            positionIDs.insert(member, positionIDs.value(group));
    };
    combine("DL", {"DT", "DE"});
    combine("DB", {"CB", "S"});
    return positionIDs;
}

void addSportPlayers(LeagueConfiguration& league) {
    const QHash<QString, int> positionIDs = positionIDsByCode(league);
    for (const SportInfo::Player& player : SportInfo::instance().players) {
        const auto positionID = positionIDs.find(player.position);
        // `front` below relies on the check for an empty ID list.
        if (positionID == positionIDs.end() || player.IDs.isEmpty() || player.lastName.trimmed().isEmpty())
            continue;
        league.setPlayer(player.IDs.front(), {.name = player.lastName,
                                              .positionID = *positionID,
                                              .nflTeam = player.team,
                                              .playerID = player.IDs.front(),
                                              .isLocked = CommonModules::isTeamPlaying(player.team)});
    }
}

void lineUpRoster(LeagueConfiguration& league, int teamID) {
    const std::vector<PlayerOnTeam>& roster = league.getTeamRoster(teamID);
    for (int index = 0; index < std::ssize(roster); ++index) {
        const QString& playerID = roster[index].playerID;
        if (const Player* player = league.getPlayer(playerID)) {
            // An existing entry keeps its place in the lineup and only has its lock brought up to
            // date; a new one goes to the player's roster index.
            if (LineupInfo* entry = league.getLineupPlayer(teamID, playerID))
                entry->isLocked = player->isLocked;
            else
                league.setLineup(teamID, index, {.playerID = playerID, .isLocked = player->isLocked});
        } else {
            // A placeholder under the same ID lets later lookups in the dictionary find a player.
            // The position falls back to 0 if the league uses none.
            const std::vector<int>& used = league.usedPositionIDs();
            league.setPlayer(playerID, {.name = "Player Not Found",
                                        .positionID = used.empty() ? 0 : used.front(),
                                        .nflTeam = "FA",
                                        .playerID = playerID});
        }
    }
}

} // namespace

void fillManualLeaguePlayers() {
    LeagueConfiguration& league = LeagueConfiguration::instance();
    // Has to precede the rosters, or players who are in the sport data would be entered as not
    // found.
    addSportPlayers(league);
    for (int teamID = 0; teamID < std::ssize(league.teams()); ++teamID)
        lineUpRoster(league, teamID);
}

} // namespace tessellor
