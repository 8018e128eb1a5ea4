// The player dictionary, from the gateway's list of all Yahoo players.

#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "league/sport/team_codes.h"
#include "sites/league_assembly.h"
#include "sites/yahoo/loaded_league.h"
#include "sites/yahoo/positions.h"

#include <QStringList>

#include <map>

namespace tessellor::yahoo {

namespace {

/// Of several positions the first counts, except for the players who are known to be projected at another.
QString mainPosition(const gateway::FeedPlayer& row) {
    static const std::map<QString, QStringList> playersByPosition{
        {"LB",
         {"28231", "28936", "27865", "29138", "28309", "27289", "28155", "8931", "27612", "7187", "24189", "26856",
          "7771", "24019", "25874", "6885", "27736"}},
        {"DE", {"7889", "28448", "28567", "28641", "9389", "28762", "8280", "9335", "26636"}},
        {"WR", {"27652"}},
    };
    if (!row.position.contains(','))
        return row.position;
    for (const auto& [position, playerIDs] : playersByPosition) {
        if (playerIDs.contains(row.id))
            return position;
    }
    return row.position.section(',', 0, 0);
}

} // namespace

QString LoadedLeague::leaguePlayerID(const QString& yahooID, const QString& position, const QString& nflTeam) {
    const int statsID = position == TEAM_DEFENSE ? TeamCodes::yahoo().getDefStatsID(nflTeam) : 0;
    return statsID == 0 ? yahooID : QString::number(statsID);
}

void LoadedLeague::savePlayers(const PlayerList& players) {
    const bool locksAtKickOff = _league.waiverRules().type != WaiverType::YAHOO_FAAB;
    for (const gateway::FeedPlayer& row : players) {
        const QString position = mainPosition(row);
        int positionID = LeagueAssembly::positionFor(_league, position);
        if (positionID < 0 && _rosterPlayerIDs.contains(row.id))
            positionID = addPosition(_league, position, _scoringRulePoints).value_or(-1);
        if (positionID < 0)
            continue;

        const QString playerID = leaguePlayerID(row.id, position, row.team);
        if (position == TEAM_DEFENSE)
            _defenseIDs[row.id] = playerID;
        if (!_league.getPlayer(playerID)) {
            _league.setPlayer(playerID, {.name = row.name,
                                         .positionID = positionID,
                                         .nflTeam = row.team,
                                         .playerID = playerID,
                                         .isLocked = locksAtKickOff && CommonModules::isTeamPlaying(row.team)});
        }
    }
}

} // namespace tessellor::yahoo
