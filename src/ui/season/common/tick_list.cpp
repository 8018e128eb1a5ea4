/*
 * Fills a list with the league's positions or the user's opponents. Each row keeps the ID beside
 * the name, so that tickedIDs() can give back numbers after the user has toggled rows.
 */
#include "ui/season/common/tick_list.h"

#include "league/setup/league_configuration.h"
#include "ui/shell/popups/team_picker.h"

namespace tessellor {

namespace {

RowModel::Row tickedRow(int id, const QString& name) {
    return {{"id", id}, {"name", name}, {"ticked", true}};
}

} // namespace

void TickList::listPositions() {
    LeagueConfiguration& league = LeagueConfiguration::instance();
    Rows positions;
    for (const int position : league.usedPositionIDs())
        positions.push_back(tickedRow(position, league.getPositionName(position)));
    setRows(std::move(positions));
}

void TickList::listOpponents() {
    Rows teams;
    for (const int team : opposingTeamIDs())
        teams.push_back(tickedRow(team, nameOfTeam(team)));
    setRows(std::move(teams));
}

std::vector<int> opposingTeamIDs() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    std::vector<int> teams;
    for (int team = 0; team < league.numOfTeams(); ++team) {
        // Team IDs run from 0 to numOfTeams() - 1. With four teams and the user as team 2, this
        // gives 0, 1 and 3.
        if (team != league.myTeamID())
            teams.push_back(team);
    }
    return teams;
}

} // namespace tessellor
