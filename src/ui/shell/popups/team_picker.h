#pragma once

#include <QString>

#include <functional>

namespace tessellor {

/// Empty when the league has no such team.
QString nameOfTeam(int teamID);

/// Asks for one of the league's teams. `onChosen` is not called when the user backs out.
void chooseTeam(int currentTeamID, std::function<void(int teamID)> onChosen);

} // namespace tessellor
