/*
 * Infers the size of the playoff bracket from the top seeds without a game in the first playoff
 * week, since each bye leaves one place of a full bracket empty. A corrected count is written back
 * to the league configuration before the number of games is checked.
 */
#include "simulator/playoff_team_adjustment.h"

#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "simulator/standings.h"

#include <algorithm>

namespace tessellor::AdjustNumPlayoffTeams {

namespace {

constexpr auto moduleID = "AdjustNumPlayoffTeams";
constexpr int COUNT_CORRECTED = 1;
constexpr int UNRESOLVABLE = 2;

/// The division leaders, best first, and then everybody else.
std::vector<int> seedOrder() {
    std::vector<Standing> standings;
    sortBySeed(standings);
    std::vector<int> teams;
    teams.reserve(standings.size());
    for (const Standing& standing : standings)
        teams.push_back(standing.team);
    return teams;
}

} // namespace

bool adjustNumPlayoffTeams() {
    LeagueConfiguration& league = LeagueConfiguration::instance();
    const int firstWeek = league.numRegSeasonWeeks() + 1;
    // Each full round doubles the bracket: 3 playoff weeks of one-week matchups give 8 places.
    const int fullBracket = 1 << (league.numPlayoffWeeks() / std::max(1, league.weeksPerPlayoffMatchup()));
    const int half = fullBracket / 2;

    std::vector<int> topSeeds = seedOrder();
    // Never lengthens the list: the added zeros would count as team 0.
    topSeeds.resize(std::min<std::size_t>(topSeeds.size(), half));
    const auto byes = std::ranges::count_if(topSeeds, [&](int team) { return !hasGame(firstWeek, team); });
    // With 8 places and two of the top four seeds idle, 6 teams are in.
    const int bracket = std::min(fullBracket - static_cast<int>(byes), league.numOfTeams());

    // With half the bracket or fewer, the playoffs would have a round less.
    if (bracket > half && bracket != league.numPlayoffTeams()) {
        const QString corrected = QString::number(bracket);
        Global::utility().reportWarning(moduleID, COUNT_CORRECTED,
                                        {QString::number(league.numPlayoffTeams()), corrected}, {corrected});
        league.setNumPlayoffTeams(bracket);
    }

    const int games = static_cast<int>(league.getMatchups(firstWeek).size());
    // A round that leaves `half` teams starts with `half` plus one per game: 4 games and a half of
    // 4 need 8 teams, so a league of 6 fails.
    if (league.hasMatchupList(firstWeek) && games + half > league.numOfTeams()) {
        Global::utility().reportError(moduleID, UNRESOLVABLE,
                                      {QString::number(league.numPlayoffTeams()), QString::number(games),
                                       QString::number(firstWeek), QString::number(league.numPlayoffWeeks()),
                                       QString::number(league.weeksPerPlayoffMatchup())});
        return false;
    }
    return true;
}

} // namespace tessellor::AdjustNumPlayoffTeams
