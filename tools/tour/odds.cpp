/*
 * Opens the sample league and prints its teams by falling title chance, taking the chances from
 * the last result and the names from the league configuration.
 */
#include "driver/app/app_driver.h"
#include "league/results/league_details.h"
#include "league/setup/league_configuration.h"
#include "platform/numbers.h"
#include "tour/legs.h"

#include <QTextStream>

#include <map>

namespace tessellor::tour {

void odds(AppDriver& app) {
    app.openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const std::vector<double> chances = LeagueDetails::instance().getLastResult();

    // A multimap keeps teams with equal chances, where a map would drop all but one.
    std::multimap<double, QString, std::greater<>> ranked;
    // The team index links both sources, and at() throws if there are fewer chances than teams.
    for (int team = 0; team < league.numOfTeams(); ++team)
        ranked.emplace(chances.at(team), league.getTeam(team)->name);

    QTextStream out(stdout);
    out << "Title odds of " << league.leagueName() << " in week " << league.nflWeek() << ":\n";
    // A chance of 0.125 prints as 12.50, padded to eight characters.
    for (const auto& [chance, name] : ranked)
        out << numberToFixed(100 * chance, 2).rightJustified(8) << " %  " << name << '\n';
}

} // namespace tessellor::tour
