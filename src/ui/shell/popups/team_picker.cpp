/*
 * Lets the user pick a team by name through a `DropdownPopup`, while callers deal only in team
 * IDs.
 */
#include "ui/shell/popups/team_picker.h"

#include "league/setup/league_configuration.h"
#include "ui/shell/popups/dropdown_popup.h"

namespace tessellor {

QString nameOfTeam(int teamID) {
    const Team* team = LeagueConfiguration::instance().getTeam(teamID);
    return team ? team->name : QString();
}

void chooseTeam(int currentTeamID, std::function<void(int teamID)> onChosen) {
    std::vector<DropdownPopup::Choice> choices;
    // The ID is the team's position in `teams()`, counted from 0, so the loop must not skip or
    // reorder teams.
    for (int teamID = 0; const Team& team : LeagueConfiguration::instance().teams())
        choices.push_back({team.name, teamID++});
    // The handler reads the ID from the choice's value, so teams that share a name are still told
    // apart.
    DropdownPopup::choose(
        "Select A Team", std::move(choices), nameOfTeam(currentTeamID),
        [onChosen = std::move(onChosen)](const DropdownPopup::Choice& choice) { onChosen(choice.value.toInt()); });
}

} // namespace tessellor
