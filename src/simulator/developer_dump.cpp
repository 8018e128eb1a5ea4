/*
 * Writes the simulation's inputs and results as comma-separated tables into two strings, and only
 * for developer accounts. One string grows by a block for each roster recorded during the start-up
 * run. The other is begun anew by recordSeasonInput and extended by recordSeasonOutput, so the
 * input has to be recorded first, or the results land behind the previous season's tables. The
 * helpers in the unnamed namespace read the shared instances and return finished text, which the
 * record methods join in a fixed order.
 */
#include "simulator/developer_dump.h"

#include "league/results/league_details.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "platform/numbers.h"
#include "server/account_profile.h"
#include "simulator/calculator_store.h"
#include "simulator/regular_season.h"
#include "simulator/roster_player.h"
#include "simulator/team_rosters.h"

#include <initializer_list>
#include <span>

namespace tessellor {

namespace {

constexpr auto LINE_END = "\r\n";
constexpr auto BIN_COLUMNS = "bin0,bin1,bin2,bin3,bin4,bin5,bin6,bin7,bin8,bin9,bin10,bin11,bin12,bin13,bin14,bin15";

// Keys come before values, with a comma between cells and none at the end: the keys 3 and 1
// without values give "3,1" and a line end.
QString line(std::initializer_list<int> keys, std::span<const double> values = {}) {
    QStringList cells;
    for (const int key : keys)
        cells.push_back(QString::number(key));
    for (const double value : values)
        cells.push_back(numberToText(value));
    return cells.join(',') + LINE_END;
}

// The span points at the parameter itself, which is sound because the inner call has turned the
// number into text before this one returns.
QString line(std::initializer_list<int> keys, double value) {
    return line(keys, std::span(&value, 1));
}

QString heading(const QString& title) {
    return LINE_END + title + LINE_END;
}

// The lines must bring their own line ends, since "end" is appended directly after them. Without
// any lines, "end" follows the column names.
QString section(const QString& title, const QString& columns, const QString& lines) {
    return heading(title) + columns + LINE_END + lines + "end" + LINE_END;
}

QString distributionsByTeam(const QString& title, std::span<const Distribution> distributions) {
    QString lines;
    for (int team = 0; team < std::ssize(distributions); ++team)
        lines += line({team}, distributions[team]);
    return section(title, QString("teamID,") + BIN_COLUMNS, lines);
}

QString victoryPoints() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    QString lines;
    for (int team = 0; team < std::ssize(league.teams()); ++team) {
        // Weeks count from 1 and include the last one, while teams count from 0.
        for (int week = 1; week <= league.numRegSeasonWeeks(); ++week)
            lines += line({team, week}, LeagueDetails::instance().getTeamVictoryPoints(team, Week{week}));
    }
    return section("LeagueDetails.instance.TeamVictoryPoints", "teamID,week,value", lines);
}

QString playoffWinProbabilities() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    QString lines;
    // With 14 regular weeks and a last week of 17, this covers weeks 15, 16 and 17.
    for (int week = league.numRegSeasonWeeks() + 1; week <= league.lastWeek(); ++week) {
        for (int team = 0; team < std::ssize(league.teams()); ++team) {
            // Both orders of a pair are written, and a team against itself too, so 10 teams give
            // 100 rows a week.
            for (int opponent = 0; opponent < std::ssize(league.teams()); ++opponent)
                lines += line({week, team, opponent}, Variables::instance().getPlayoffWinProbs(week, team, opponent));
        }
    }
    return section("Functions.SeasonCalculatorLibrary.Variables.PlayoffWinProbs", "week,teamID1,teamID2,value", lines);
}

} // namespace

bool isDeveloperAccount() {
    // The role is asked for only once a profile is known to exist.
    return AccountProfile::exists() && AccountProfile::isDeveloper();
}

void DeveloperDump::recordRoster(int team) {
    if (!isDeveloperAccount() || !Global::utility().isStartupCalculationRunning())
        return;
    _csv += heading("teamID," + QString::number(team)) + "playerID, positionID" + LINE_END;
    // The one-key line supplies both the position and the line end. Unlike the season's tables, a
    // roster block has no closing "end".
    for (const PlayerOnRoster& entry : TeamRosters::instance().getTeamRoster(team))
        _csv += entry.playerID + ',' + line({RosterPlayer::of(entry.playerID).positionID});
}

void DeveloperDump::recordSeasonInput() {
    if (!isDeveloperAccount())
        return;
    QString lines;
    for (int week = 1; week <= LeagueConfiguration::instance().lastWeek(); ++week) {
        const std::span<const Distribution> teams = Variables::instance().getTeamDists(week);
        for (int team = 0; team < std::ssize(teams); ++team)
            lines += line({week, team}, teams[team]);
    }
    // Assigned, not appended, which drops the tables of the run before.
    _season = heading("DYNAMIC INPUT") + section("Functions.SeasonCalculatorLibrary.Variables.TeamDists",
                                                 QString("week,teamID,") + BIN_COLUMNS, lines);
}

void DeveloperDump::recordSeasonOutput() {
    if (!isDeveloperAccount())
        return;
    const CalculateRegSeasonResults& season = CalculateRegSeasonResults::instance();
    _season += heading("DYNAMIC INTERMEDIATE");
    _season += distributionsByTeam("_regSeasonDistributions", season.regSeasonDistributions());
    _season += section("_firstWeek", "value", line({season.firstWeek()}));
    _season += section("_vpRanks", "value", line({season.vpRanks()}));
    _season += heading("DYNAMIC OUTPUT");
    _season += victoryPoints();
    _season += distributionsByTeam("Functions.SeasonCalculatorLibrary.Variables.RegSeasonProb",
                                   Variables::instance().RegSeasonProbs());
    _season += playoffWinProbabilities();
}

} // namespace tessellor
