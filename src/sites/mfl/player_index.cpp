/*
 * Builds the league's player dictionary from the site's list and keeps the map from the site's IDs
 * to those the dictionary uses. `load` picks an ID for each row at one of the league's positions
 * and hands the player to `store`, which also writes his copies for other units or further teams.
 * `findOrAdd` extends the same map afterwards. The league needs its positions and its number of
 * instances before `load`, which reads both.
 */
#include "sites/mfl/player_index.h"

#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "league/sport/team_codes.h"
#include "platform/look_up.h"
#include "sites/league_assembly.h"

#include <algorithm>

namespace tessellor::mfl {

namespace {

QString ownID(const QString& siteID) {
    return "MFL_" + siteID;
}

/// What stands before the team's stats ID for a team's offence, quarterbacks and so on; empty for anybody else.
QString teamUnitPrefix(const QString& position, int basePositionID) {
    if (position == "TM" || position == "Off")
        return "OFF-";
    // The bare "TM" has to be dealt with before this test, which it would pass too. With a base
    // position named "QB" the result is "TMQB-".
    if (position.contains("TM"))
        return "TM" + StandardPosition::NAMES.value(basePositionID) + '-';
    return position == "ST" ? "ST-" : "";
}

// A team unit ignores the row's own stats ID: at "ST", a team with stats ID 12 gives "ST-12". If
// the lookup gives 0 for the team, the ID is made from the site's, as for a player without a stats
// ID.
QString choosePlayerID(const PlayerRow& row, int basePositionID) {
    const QString prefix = teamUnitPrefix(row.position, basePositionID);
    if (prefix.isEmpty())
        return row.statsID.isEmpty() ? ownID(row.id) : row.statsID;
    const int team = TeamCodes::myFantasyLeague().getDefStatsID(row.team);
    return team == 0 ? ownID(row.id) : prefix + QString::number(team);
}

// One instance keeps the bare uniquifier; three turn "A" into "A_0", "A_1" and "A_2". The list is
// never empty, which `Copies::take` relies on when it reads the first and last copy.
QStringList copyLabels(const QString& uniquifier, int instances) {
    if (instances <= 1)
        return {uniquifier};
    QStringList labels;
    for (int instance = 0; instance < instances; ++instance)
        labels.append(uniquifier + '_' + QString::number(instance));
    return labels;
}

QString foreignCopyID(const QString& playerID, const QString& label) {
    return playerID + "_oos_" + label;
}

} // namespace

QString instanceID(const QString& playerID, int instance) {
    return playerID + "_inst_" + QString::number(instance);
}

QStringList foreignCopyIDs(const QString& playerID, const QString& uniquifier, int instances) {
    QStringList copies;
    for (const QString& label : copyLabels(uniquifier, instances))
        copies.append(foreignCopyID(playerID, label));
    return copies;
}

void PlayerIndex::load(LeagueConfiguration& league, const std::vector<PlayerRow>& rows, const QSet<QString>& locked) {
    league.clearPlayers();
    for (const PlayerRow& row : rows) {
        // Of several positions with one name, the last gets the player.
        for (int positionID = 0; positionID < league.numOfPositions(); ++positionID) {
            if (league.getPositionName(positionID) != row.position)
                continue;
            const QString team = row.team.isEmpty() ? "FA" : row.team;
            const Player player{.name = row.name.isEmpty() ? "Unknown" : row.name,
                                .positionID = positionID,
                                .nflTeam = team,
                                .playerID = choosePlayerID(row, league.getBaseProviderPosId(positionID)),
                                .isLocked = locked.contains(row.id) || CommonModules::isTeamPlaying(team)};
            _statsPlayerIds[row.id] = player.playerID;
            _listed.insert(row.id);
            store(league, player);
        }
    }
}

QString PlayerIndex::findOrAdd(LeagueConfiguration& league, const QString& siteID) {
    // A known ID keeps its entry. A new one does not go into `_listed`, so `isListed` still tells
    // such a player from those that `load` took.
    const auto [entry, isNew] = _statsPlayerIds.try_emplace(siteID, ownID(siteID));
    if (isNew && !league.getPlayer(entry->second)) {
        const std::vector<int>& positions = league.usedPositionIDs();
        store(league, LeagueAssembly::unknownPlayer(entry->second, positions.empty() ? 0 : positions.front()));
    }
    return entry->second;
}

QString PlayerIndex::playerID(const QString& siteID) const {
    return lookUp(_statsPlayerIds, siteID).value_or(QString());
}

QString PlayerIndex::playerIDOrOwn(const QString& siteID) const {
    const QString known = playerID(siteID);
    return known.isEmpty() ? ownID(siteID) : known;
}

// The map is keyed the other way, so this walks through it. If two site IDs share a player ID, the
// first in string order wins.
QString PlayerIndex::siteID(const QString& playerID) const {
    const auto entry = std::ranges::find_if(_statsPlayerIds, [&](const auto& ids) { return ids.second == playerID; });
    return entry == _statsPlayerIds.end() ? QString() : entry->first;
}

void PlayerIndex::store(LeagueConfiguration& league, const Player& player) const {
    const auto storeCopy = [&](const QString& playerID, const QString& name) {
        Player copy = player;
        copy.playerID = playerID;
        copy.name = name;
        league.setPlayer(playerID, copy);
    };

    league.setPlayer(player.playerID, player);
    const int instances = league.numberInstancesPlayerAllowed();
    for (const QString& uniquifier : _uniquifiers) {
        for (const QString& label : copyLabels(uniquifier, instances))
            storeCopy(foreignCopyID(player.playerID, label), player.name + " (" + label + ')');
    }
    // Has to agree with `Copies::take`. Three instances without other units add "_inst_1" and
    // "_inst_2" to the plain ID; with two other units there are six foreign copies instead.
    for (int instance = 1; _uniquifiers.isEmpty() && instance < instances; ++instance)
        storeCopy(instanceID(player.playerID, instance), player.name);
}

} // namespace tessellor::mfl
