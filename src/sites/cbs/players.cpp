/*
 * Builds the league's player dictionary, keyed by player ID, from the feed and from team units
 * computed out of two tables. Both take the same path through enterPlayer, which broadens the
 * position, drops whoever the league has no position for and shortens the team name to its code.
 * The league's positions must be set before, since a player's position ID is an index among them.
 * Players added singly must come after the dictionary is filled, because filling clears it.
 */
#include "sites/cbs/players.h"

#include "league/setup/league_configuration.h"
#include "league/sport/team_codes.h"
#include "platform/coerce.h"
#include "platform/look_up.h"

#include <algorithm>
#include <map>

namespace tessellor::cbs {
namespace {

constexpr auto FREE_AGENT_TEAM = "FA";
// Unit numbers start at 1, so 0 is free to mark a name that gets no units.
constexpr int NO_UNITS = 0;
/// The site numbers the players that a commissioner has made up above this.
constexpr double LAST_REAL_ID = 1'000'000'000;

struct ProTeam {
    const char* name;
    const char* code;
    /// Its place, from 1, in each block of team-unit IDs.
    int unitNumber;
};

// Names are matched in full, so a moved team has a line for each name. Just one of these bears the
// unit number: the numbers 1 to 32 occur once each, which keeps the unit IDs unique.
constexpr ProTeam PRO_TEAMS[] = {
    {"Arizona Cardinals", "ARI", 1},
    {"Atlanta Falcons", "ATL", 2},
    {"Baltimore Ravens", "BAL", 3},
    {"Buffalo Bills", "BUF", 4},
    {"Carolina Panthers", "CAR", 5},
    {"Chicago Bears", "CHI", 6},
    {"Cincinnati Bengals", "CIN", 7},
    {"Cleveland Browns", "CLE", 30},
    {"Dallas Cowboys", "DAL", 8},
    {"Denver Broncos", "DEN", 9},
    {"Detroit Lions", "DET", 10},
    {"Green Bay Packers", "GB", 11},
    {"Houston Texans", "HOU", 32},
    {"Indianapolis Colts", "IND", 12},
    {"Jacksonville Jaguars", "JAC", 13},
    {"Kansas City Chiefs", "KC", 14},
    {"Miami Dolphins", "MIA", 15},
    {"Minnesota Vikings", "MIN", 16},
    {"New England Patriots", "NE", 31},
    {"New Orleans Saints", "NO", 17},
    {"New York Giants", "NYG", 18},
    {"New York Jets", "NYJ", 19},
    {"Oakland Raiders", "OAK", 20},
    {"Philadelphia Eagles", "PHI", 21},
    {"Pittsburgh Steelers", "PIT", 22},
    {"San Diego Chargers", "SD", 24},
    {"San Francisco 49ers", "SF", 25},
    {"Seattle Seahawks", "SEA", 26},
    {"St. Louis Rams", "STL", NO_UNITS},
    {"Los Angeles Rams", "LA", 23},
    {"Tampa Bay Buccaneers", "TB", 27},
    {"Tennessee Titans", "TEN", 28},
    {"Washington Redskins", "WAS", 29},
    // Since their moves. The team units keep the numbers of the old names.
    {"Las Vegas Raiders", "LV", NO_UNITS},
    {"Los Angeles Chargers", "LAC", NO_UNITS},
};

/// A whole team drafted as one player. The feed does not list these.
struct TeamUnit {
    const char* position;
    int firstID;
};

// Baltimore, with unit number 3, gets 1903 as DST and 2103 as D. The blocks start at least 50
// apart, so 32 teams do not run into the next one.
constexpr TeamUnit TEAM_UNITS[] = {{"DST", 1901}, {"TQB", 1951}, {"ST", 2001}, {"D", 2101}};

QString teamCode(const QString& name) {
    if (name.isEmpty())
        return FREE_AGENT_TEAM;
    const auto* team =
        std::ranges::find_if(PRO_TEAMS, [&](const ProTeam& known) { return name == QLatin1String(known.name); });
    // An unlisted name passes through unchanged instead of becoming a free agent.
    return team == std::end(PRO_TEAMS) ? name : team->code;
}

QString broadPosition(const QString& code) {
    static const std::map<QString, QString> broader{{"FB", "RB"}, {"OLB", "LB"}, {"ILB", "LB"}, {"MLB", "LB"},
                                                    {"NT", "DL"}, {"DT", "DL"},  {"DE", "DL"},  {"CB", "DB"},
                                                    {"SS", "DB"}, {"FS", "DB"},  {"S", "DB"}};
    return lookUp(broader, code).value_or(code);
}

void enterPlayer(const gateway::FeedPlayer& listed, LeagueConfiguration& league) {
    const QString code = broadPosition(listed.position);
    const bool isDefender = code == "DL" || code == "LB" || code == "DB";
    const auto& positions = league.positions();
    // The first match in the league's order wins. An "OLB" has become "LB" by now and fits either
    // "LB" or the collective "ID".
    const auto position = std::ranges::find_if(positions, [&](const Position& candidate) {
        return candidate.name == code || (isDefender && candidate.name == "ID");
    });
    if (position == positions.end())
        return;

    const QString team = teamCode(listed.team);
    // A player without an ID gets one made of his broad position and his team's number, joined by
    // "-".
    const QString id =
        listed.id.isEmpty() ? code + '-' + QString::number(TeamCodes::cbs().getDefStatsID(team)) : listed.id;
    league.setPlayer(id, {listed.name, static_cast<int>(position - positions.begin()), team, id});
}

} // namespace

void parsePlayersListXML(const std::vector<gateway::FeedPlayer>& feed, LeagueConfiguration& league) {
    league.clearPlayers();
    for (const gateway::FeedPlayer& player : feed)
        enterPlayer(player, league);
    for (const ProTeam& team : PRO_TEAMS) {
        // Without this skip the ID would fall just before the block, 1900 for a DST.
        if (team.unitNumber == NO_UNITS)
            continue;
        // "Tampa Bay Buccaneers" becomes "Buccaneers". The full name still goes along as the team,
        // since teamCode looks it up.
        const QString nickname = QString(team.name).section(' ', -1);
        for (const TeamUnit& unit : TEAM_UNITS)
            enterPlayer({QString::number(unit.firstID + team.unitNumber - 1), nickname, unit.position, team.name},
                        league);
    }
}

bool addUnlistedPlayer(const QString& playerID, const QString& name, int positionID, LeagueConfiguration& league) {
    if (league.getPlayer(playerID))
        return false;
    league.setPlayer(playerID, {name, positionID, FREE_AGENT_TEAM, playerID});
    return true;
}

void addSpecialPlayers(const QString& playerID, const QString& positionName, LeagueConfiguration& league) {
    // An ID that is not a number does not pass this test and is left alone. A label that is no
    // position of the league has a negative ID and takes position 0.
    if (toNumber(playerID) > LAST_REAL_ID)
        addUnlistedPlayer(playerID, positionName + "-Other", std::max(0, league.getPositionID(positionName)), league);
}

} // namespace tessellor::cbs
