/*
 * Builds a list row from a roster entry; a player whom the league does not know keeps an empty
 * name, position and team, but still has his ID, slot and value.
 */
#include "engines/drop_player.h"

#include "league/setup/league_configuration.h"

namespace tessellor {

DropPlayer DropPlayer::of(const QString& playerID, int rosterSlot, double playerValue) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    DropPlayer row{.playerID = playerID, .rosterSlot = rosterSlot, .playerValue = playerValue};
    if (const Player* player = league.getPlayer(playerID)) {
        row.name = player->name;
        row.posID = player->positionID;
        row.pos = league.getPositionName(player->positionID);
        row.team = player->nflTeam;
    }
    return row;
}

} // namespace tessellor
