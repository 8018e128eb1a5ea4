/*
 * Turns the site's player rows into dictionary entries, rosters and lineups. The first load goes
 * through `applyAvailablePlayers` and `applyRosters`, which build an ID for a row, note it in the
 * `SiteIndex` under the site's own ID and the conference, and store the player. `refreshLineups`
 * later looks that ID up again, and builds it anew from the row if the index does not have it. The
 * rules for IDs must therefore agree on both paths, or a lineup would name players whom the team
 * does not hold.
 */
#include "sites/rtfs/players.h"

#include "league/calendar/nfl_week.h"
#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "league/sport/team_codes.h"
#include "sites/rtfs/site_index.h"

#include <algorithm>
#include <map>

namespace tessellor::rtfs {

namespace {

// The field is text and may also hold the position instead of "true", which `rosteredPlayerIdOf`
// allows for.
bool isTeamUnit(const PlayerRow& row) {
    return row.teamPlayer == "true";
}

/// `unitPosition` names the position in the ID of a team unit; it is empty for a single player.
QString playerIdOf(const PlayerRow& row, const QString& unitPosition) {
    // A stats ID of "0" counts as none. The other rows get an ID made from the team: if its number
    // is 7, the defence is "7", a QB unit is "TMQB-7" and a single RB is "RB-7".
    if (!row.statsID.isEmpty() && row.statsID != "0" && !isTeamUnit(row))
        return row.statsID;
    QString team = QString::number(TeamCodes::realTimeFantasySports().getDefStatsID(row.nflTeam));
    if (row.position == "D/ST")
        return team;
    return (unitPosition.isEmpty() ? row.position : "TM" + unitPosition) + '-' + team;
}

// Takes the row as a copy, so that a stats ID can be filled in before the player ID is built. Only
// "0" is looked up in the table, not an empty ID.
QString rosteredPlayerIdOf(PlayerRow row) {
    // Players whom the site lists without their stats IDs.
    static const std::map<QString, QString> RTFS_ID_TO_STAT_ID{
        {"15444", "29238"}, {"15445", "29279"}, {"15446", "29405"}, {"15447", "29370"}, {"15448", "29368"},
        {"15451", "29307"}, {"15453", "29324"}, {"15460", "29387"}, {"15463", "29293"}, {"15464", "29257"},
        {"15465", "29249"}, {"15467", "29256"}, {"15473", "29274"},
    };
    if (row.statsID == "0" && RTFS_ID_TO_STAT_ID.contains(row.rtfsID))
        row.statsID = RTFS_ID_TO_STAT_ID.at(row.rtfsID);
    return playerIdOf(row, isTeamUnit(row) || row.teamPlayer == row.position ? row.position : QString());
}

/// Outside the user's conference he is a copy, and both ID and name say so.
Player makePlayer(const PlayerRow& row, const QString& playerID, const Conference& pool, const SiteIndex& index) {
    Player player{.name = row.name, .nflTeam = row.nflTeam, .playerID = playerID};
    // With pool number 2, the ID "123" becomes "123_oos_2", so the copy does not overwrite the
    // player of the user's own conference in the dictionary.
    if (const std::optional<int> number = index.foreignPool(pool.id)) {
        player.playerID += "_oos_" + QString::number(*number);
        player.name += " (" + pool.name + ')';
    }
    return player;
}

/// IDs made of position and team are not unique: the second player to get one adds his name to it.
Player makeRosteredPlayer(const LeagueConfiguration& league, const PlayerRow& row, const Conference& pool,
                          const SiteIndex& index) {
    Player player = makePlayer(row, rosteredPlayerIdOf(row), pool, index);
    // An equal name is taken for the same player, who keeps the ID. Otherwise the name is added
    // without its first space: "RB-7" becomes "RB-7JoeDoe".
    if (const Player* other = league.getPlayer(player.playerID); other && other->name != player.name)
        player.playerID += player.name.section(' ', 0, 0) + player.name.section(' ', 1);

    const auto& positions = league.positions();
    // The place in the list is the position ID. A plain name also matches the team unit, and a
    // name that the league lacks falls back to position 0.
    const auto position = std::ranges::find_if(
        positions, [&](const Position& own) { return own.name == row.position || own.name == "TM" + row.position; });
    player.positionID = position == positions.end() ? 0 : static_cast<int>(position - positions.begin());
    return player;
}

LineupInfo lineupEntry(const PlayerRow& row, const QString& playerID) {
    return {
        .playerID = playerID, .isLocked = row.isFinal, .isStarter = row.isStarter, .accuredFantasyPoints = row.points};
}

/// Returns the number of players stored.
int applyRoster(LeagueConfiguration& league, int teamID, const Roster& roster, const Conference& pool,
                SiteIndex& index) {
    // Also serves as the next place in the lineup. It rises only for rows that are stored, so
    // skipped rows leave no gaps.
    int count = 0;
    for (const PlayerRow& row : roster.players) {
        if (row.position.isEmpty())
            continue;
        const Player player = makeRosteredPlayer(league, row, pool, index);
        index.addPlayer(row.rtfsID, pool.id, player.playerID);
        league.setPlayerOnTeam(teamID, {.playerID = player.playerID});

        // The site calls a player's week final when he has no game.
        LineupInfo entry = lineupEntry(row, player.playerID);
        if (entry.isLocked && CommonModules::getByePeriod(row.nflTeam) == adviceWeek())
            entry.isLocked = false;
        league.setLineup(teamID, count++, std::move(entry));
        // Must happen before the next row is read, as `makeRosteredPlayer` searches the dictionary
        // for an ID that is already taken.
        league.setPlayer(player.playerID, player);
    }
    return count;
}

/// The ID under which a team of a loaded league holds the player.
QString loadedPlayerId(const LeagueConfiguration& league, const Team& team, const PlayerRow& row,
                       const SiteIndex& index) {
    QString playerID = index.rtfsToPlayerId(row.rtfsID, team.conferenceID);
    if (playerID.isEmpty()) {
        // A conference that the index does not list gives an empty pool.
        const auto pool = std::ranges::find(index.conferences(), team.conferenceID, &Conference::id);
        playerID =
            makeRosteredPlayer(league, row, pool == index.conferences().end() ? Conference() : *pool, index).playerID;
    }
    // The user may have merged the conferences' pools since.
    return team.hasPlayer(basePlayerID(playerID)) ? basePlayerID(playerID) : playerID;
}

} // namespace

void applyAvailablePlayers(LeagueConfiguration& league, const std::vector<PlayerRow>& rows, const Conference& pool,
                           SiteIndex& index) {
    for (const PlayerRow& row : rows) {
        // The positions must be in the league by now, or the rows are skipped. Unlike on a roster,
        // a unit must match a "TM" position here and a single player a plain one.
        const int positionID = league.getPositionID(isTeamUnit(row) ? "TM" + row.position : row.position);
        if (positionID < 0)
            continue;
        // A unit's ID is built from the name of the base position, which may differ from the
        // league's own name for it.
        const QString basePosition = StandardPosition::NAMES.value(league.getBaseProviderPosId(positionID));
        Player player = makePlayer(row, playerIdOf(row, isTeamUnit(row) ? basePosition : QString()), pool, index);
        player.positionID = positionID;
        index.addPlayer(row.rtfsID, pool.id, player.playerID);
        league.setPlayer(player.playerID, player);
    }
}

RosterSizes applyRosters(LeagueConfiguration& league, const std::vector<Roster>& rosters, const Conference& pool,
                         SiteIndex& index) {
    // Starts with the smallest above the largest, and stays so if no roster is whole. Whole
    // rosters of 14 and 15 players and a partial one of 3 give 14 and 15: the partial one is
    // stored but not measured.
    RosterSizes sizes;
    for (const Roster& roster : rosters) {
        const std::optional<int> teamID = index.rtfsToTeamId(roster.teamID);
        if (!teamID)
            continue;
        const int size = applyRoster(league, *teamID, roster, pool, index);
        if (roster.isWhole)
            sizes = {std::min(sizes.smallest, size), std::max(sizes.largest, size)};
    }
    return sizes;
}

void refreshLineups(LeagueConfiguration& league, const std::vector<Roster>& rosters, const SiteIndex& index) {
    for (const Roster& roster : rosters) {
        // A roster of an unknown team gets -1, and the null check below is what skips it.
        const int teamID = index.rtfsToTeamId(roster.teamID).value_or(-1);
        const Team* team = league.getTeam(teamID);
        if (!team)
            continue;
        for (int entry = 0; const PlayerRow& row : roster.players)
            league.setLineup(teamID, entry++, lineupEntry(row, loadedPlayerId(league, *team, row, index)));
    }
}

} // namespace tessellor::rtfs
