/*
 * Translates between the league site's team codes and the stats IDs that key the sport data, and
 * answers questions about a team's bye, opponent and kick-off. A code is first turned into its ID
 * through the table of the current provider, and the ID then finds the entry in SportInfo. The
 * answers therefore depend on both the configured provider and the schedule loaded last.
 */
#include "league/calendar/timezones.h"
#include "league/calendar/week.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "league/sport/sport_info.h"
#include "league/sport/team_codes.h"
#include "platform/look_up.h"

#include <map>

namespace tessellor::CommonModules {

namespace {

const TeamCodes& codesOfLeagueSite() {
    const QString& site = LeagueConfiguration::instance().leagueProvider();
    if (site == LeagueProvider::MANUAL)
        return ManualConstants::instance();
    if (site == LeagueProvider::CBS)
        return TeamCodes::cbs();
    if (site == LeagueProvider::ESPNSS)
        return TeamCodes::espn();
    if (site == LeagueProvider::MY_FANTASY_LEAGUE)
        return TeamCodes::myFantasyLeague();
    if (site == LeagueProvider::RTFSPORTS)
        return TeamCodes::realTimeFantasySports();
    if (site == LeagueProvider::YSS)
        return TeamCodes::yahoo();
    // Static because the function returns a reference; a provider without a table gets this empty
    // one.
    static const TeamCodes none;
    return none;
}

std::optional<qint64> kickOff(const QString& team) {
    return lookUp(SportInfo::instance().gameSchedule, getDefStatsID(team));
}

} // namespace

int getDefStatsID(const QString& team) {
    return codesOfLeagueSite().getDefStatsID(team);
}

// Several codes may share an ID, and the one listed first in the site's table is returned: on
// ESPN, 14 gives "StL", not "LA". An ID without a code gives an empty string.
QString getNflTeam(int statsID) {
    return codesOfLeagueSite().getDefStatsNamebyStatsid(statsID);
}

QString getNflTeamFullName(const QString& team) {
    static const std::map<int, QString> NFL_TEAMS{
        {1, "Atlanta Falcons"},      {2, "Buffalo Bills"},         {3, "Chicago Bears"},
        {4, "Cincinnati Bengals"},   {5, "Cleveland Browns"},      {6, "Dallas Cowboys"},
        {7, "Denver Broncos"},       {8, "Detroit Lions"},         {9, "Green Bay Packers"},
        {10, "Tennessee Titans"},    {11, "Indianapolis Colts"},   {12, "Kansas City Chiefs"},
        {13, "Oakland Raiders"},     {14, "St. Louis Rams"},       {15, "Miami Dolphins"},
        {16, "Minnesota Vikings"},   {17, "New England Patriots"}, {18, "New Orleans Saints"},
        {19, "New York Giants"},     {20, "New York Jets"},        {21, "Philadelphia Eagles"},
        {22, "Arizona Cardinals"},   {23, "Pittsburgh Steelers"},  {24, "San Diego Chargers"},
        {25, "San Francisco 49ers"}, {26, "Seattle Seahawks"},     {27, "Tampa Bay Buccaneers"},
        {28, "Washington Redskins"}, {29, "Carolina Panthers"},    {30, "Jacksonville Jaguars"},
        {33, "Baltimore Ravens"},    {34, "Houston Texans"},
    };
    // Going through the ID makes a site's own spelling work: "KAN" on RTFSPORTS is 12, the Kansas
    // City Chiefs. A code whose ID is not in the map gives an empty string.
    return lookUp(NFL_TEAMS, getDefStatsID(team)).value_or(QString());
}

int getByePeriodByStatsID(int statsID) {
    const std::optional<int> period = lookUp(SportInfo::instance().byePeriods, statsID);
    // Stored periods count from 0, so 6 means week 7. The result 0 stands for no known bye, which
    // keeps it apart from a stored 0, week 1.
    return period && *period >= 0 && *period < NFL_WEEKS ? *period + 1 : 0;
}

int getByePeriod(const QString& team) {
    return getByePeriodByStatsID(getDefStatsID(team));
}

bool isTeamPlaying(const QString& team) {
    const int week = LeagueConfiguration::instance().nflWeek();
    const std::optional<qint64> start = kickOff(team);
    // Stays true after the game has ended, until the week changes. The week must match because
    // kick-offs of an earlier week have all passed. The bye is tested as well because
    // readGamesOfWeek overwrites only teams that play, so a resting team can still have an old
    // kick-off.
    return SportInfo::instance().scheduleWeekNumber == week && getByePeriod(team) != week && start &&
           *start <= Global::currentTime();
}

QString getOpponentNFLTeam(const QString& team) {
    // A team without a matchup gets opponent 0, an ID that setDefStatsID never stores for a code.
    const int opponent = lookUp(SportInfo::instance().matchups, getDefStatsID(team)).value_or(0);
    return getByePeriodByStatsID(opponent) == LeagueConfiguration::instance().nflWeek() ? "---" : getNflTeam(opponent);
}

QString getDateFormat(const QString& team) {
    // Unlike isTeamPlaying, this does not compare weeks: it shows whichever kick-off is stored,
    // and an empty string if there is none.
    const std::optional<qint64> start = kickOff(team);
    if (!start)
        return {};
    return Global::formatDate(Timezones::instance().timezone().getCurrentDateTime(*start), "MM-DD LL:NN A");
}

} // namespace tessellor::CommonModules
