/*
 * Puts the players of the site's rosters on the league's teams and brings the lineups in line with
 * them. For each place, `applyRosters` translates the site ID, lets `Copies` choose the ID that
 * this team holds, and uses that ID for both roster and lineup. The order of the rosters matters,
 * since it decides who gets which copy.
 */
#include "sites/mfl/rosters.h"

#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "sites/mfl/league_settings.h"
#include "sites/mfl/player_index.h"

#include <QHash>

#include <algorithm>

namespace tessellor::mfl {

namespace {

/// Hands out the copies of each player, first come, first served. A team too many gets a nonexistent instance, or in
/// another unit shares the last copy.
class Copies {
public:
    Copies(const LeagueConfiguration& league, const Units& units) : _league(league), _units(units) {}

    QString take(int teamID, const QString& playerID) {
        const int instances = _league.numberInstancesPlayerAllowed();
        if (const auto unit = _units.uniquifierOfTeam.find(teamID); unit != _units.uniquifierOfTeam.end()) {
            const QStringList copies = foreignCopyIDs(playerID, unit->second, instances);
            // The count before this take is the index. With two copies, a third team asks for
            // index 2, beyond the list, and gets the last copy.
            return copies.value(_taken[copies.front()]++, copies.back());
        }
        if (!_league.multiRostersPerPlayer() || !_units.uniquifiers.isEmpty())
            return playerID;
        // The first team keeps the plain ID and the second gets "_inst_1". With two instances
        // allowed, a third gets "_inst_2", which `PlayerIndex::store` did not create.
        const int earlier = _taken[playerID]++;
        return earlier == 0 ? playerID : instanceID(playerID, earlier);
    }

private:
    const LeagueConfiguration& _league;
    const Units& _units;
    QHash<QString, int> _taken; ///< By the ID of the first copy.
};

// Looks for the plain ID, because the stored lineups do not know of copies yet. A player found
// there keeps his entry and only changes his ID.
void placeInLineup(LeagueConfiguration& league, int teamID, const QString& playerID, const QString& copyID) {
    if (LineupInfo* listed = league.getLineupPlayer(teamID, playerID)) {
        listed->playerID = copyID;
        return;
    }
    const TeamLineup& lineup = league.getTeamLineup(teamID);
    // Without an empty entry the index is the lineup's size, one past its last entry.
    const auto free = std::ranges::find_if(lineup, [](const LineupInfo& entry) { return entry.playerID.isEmpty(); });
    league.setLineup(teamID, static_cast<int>(free - lineup.begin()), {.playerID = copyID});
}

} // namespace

UnlistedPlayers applyRosters(LeagueConfiguration& league, const std::vector<Roster>& rosters,
                             const PlayerIndex& players, const Units& units) {
    UnlistedPlayers unlisted;
    Copies copies(league, units);
    for (const Roster& roster : rosters) {
        // A roster without a team in this league neither counts towards `rostered` nor uses up
        // copies.
        const std::optional<int> teamID = findTeam(league, roster.franchiseID);
        if (!teamID)
            continue;
        for (const QString& siteID : roster.playerIDs) {
            ++unlisted.rostered;
            if (!players.isListed(siteID))
                unlisted.siteIDs.append(siteID);
            const QString playerID = players.playerIDOrOwn(siteID);
            const QString copyID = copies.take(*teamID, playerID);
            if (league.getPlayer(copyID))
                league.setPlayerOnTeam(*teamID, {.playerID = copyID});
            placeInLineup(league, *teamID, playerID, copyID);
        }
    }

    CommonModules::ForceFantasyPointWinCriteria();
    if (league.teams().size() % 2 == 1 && league.regSeasonWinCriteria() == RegSeasonWinCriteria::VICTORY_POINTS)
        league.setRegSeasonWinCriteria(RegSeasonWinCriteria::FANTASY_POINTS);
    CommonModules::adjustLineupPlayerIDs();
    return unlisted;
}

} // namespace tessellor::mfl
