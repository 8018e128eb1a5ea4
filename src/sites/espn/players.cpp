/*
 * Turns the gateway's feed into the league's players and into a look-up from draft-board text to
 * player ID. The feed goes through one filter first, and then a short built-in list goes through
 * the same one, less the IDs that the feed already held. The filter asks the league for its
 * positions, so these must be set up beforehand, and the set of rostered IDs must be complete.
 */
#include "sites/espn/players.h"

#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "sites/league_assembly.h"

#include <algorithm>

namespace tessellor::espn {
namespace {

/// All of a team's quarterbacks, drafted as one player.
struct QuarterbackUnit {
    const char* id;
    const char* nickname;
    const char* team;
};

constexpr QuarterbackUnit QUARTERBACK_UNITS[] = {
    {"50001", "Falcons", "Atl"},   {"50002", "Bills", "Buf"},    {"50003", "Bears", "Chi"},
    {"50004", "Bengals", "Cin"},   {"50005", "Browns", "Cle"},   {"50006", "Cowboys", "Dal"},
    {"50007", "Broncos", "Den"},   {"50008", "Lions", "Det"},    {"50009", "Packers", "Gb"},
    {"50010", "Titans", "Ten"},    {"50011", "Colts", "Ind"},    {"50012", "Chiefs", "Kc"},
    {"50013", "Raiders", "Oak"},   {"50014", "Rams", "Stl"},     {"50015", "Dolphins", "Mia"},
    {"50016", "Vikings", "Min"},   {"50017", "Patriots", "Ne"},  {"50018", "Saints", "No"},
    {"50019", "Giants", "Nyg"},    {"50020", "Jets", "Nyj"},     {"50021", "Eagles", "Phi"},
    {"50022", "Cardinals", "Ari"}, {"50023", "Steelers", "Pit"}, {"50024", "Chargers", "Sd"},
    {"50025", "49ers", "Sf"},      {"50026", "Seahawks", "Sea"}, {"50027", "Buccaneers", "Tb"},
    {"50028", "Redskins", "Was"},  {"50029", "Panthers", "Car"}, {"50030", "Jaguars", "Jax"},
    {"50033", "Ravens", "Bal"},    {"50034", "Texans", "Hou"},
};

/// Players whom the site offers and the gateway's feed tends to lack.
std::vector<gateway::FeedPlayer> missingPlayers() {
    std::vector<gateway::FeedPlayer> players{{"17746", "Bengals Kicker", "K", "Cin"}};
    // Unit 50002 becomes "Bills TQB" at position "TQB", so it gets into a league only if that has
    // such a position or a team holds the unit.
    for (const QuarterbackUnit& unit : QUARTERBACK_UNITS)
        players.push_back({unit.id, QString(unit.nickname) + " TQB", "TQB", unit.team});
    return players;
}

} // namespace

PlayerKeys processPlayerInfo(const std::vector<gateway::FeedPlayer>& feed, const std::set<QString>& rostered,
                             LeagueConfiguration& league) {
    PlayerKeys keys;
    const auto enter = [&](const gateway::FeedPlayer& listed) {
        const int ownPosition = LeagueAssembly::positionFor(league, listed.position);
        // The position test gives way for a rostered player, because a team's roster already
        // refers to that ID.
        if (listed.id.isEmpty() || (ownPosition < 0 && !rostered.contains(listed.id)))
            return;
        const int positionID = std::max(0, ownPosition);
        // Done before the next two lines, so that the player record, the check for a playing team
        // and the key all use "LA".
        const QString team = listed.team == "StL" ? "LA" : listed.team;
        league.setPlayer(listed.id, {listed.name, positionID, team, listed.id, CommonModules::isTeamPlaying(team)});
        // Two players with the same name, team and position share a key, and the one entered last
        // keeps it.
        keys[listed.name + ", " + team + ' ' + league.getPositionName(positionID)] = listed.id;
    };

    std::ranges::for_each(feed, enter);
    for (const gateway::FeedPlayer& player : missingPlayers()) {
        if (std::ranges::find(feed, player.id, &gateway::FeedPlayer::id) == feed.end())
            enter(player);
    }
    return keys;
}

} // namespace tessellor::espn
