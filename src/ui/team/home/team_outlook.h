#pragma once

#include "ui/style/row_model.h"

// What the last calculation expects of one team.

namespace tessellor {

/// The probability to win this season's title; NaN when it is not known.
double championshipChance(int team);
/// The probability to finish the regular season in any playoff place. Places that are not known count as 0.
double playoffChance(int team);
/// In `adviceWeek`; NaN when they are not known.
double projectedPoints(int team);

/// "2016 Championship".
QString championshipOf(const QString& season);
/// A "title" and a "chance" for each of a dynasty league's next two seasons; none in any other league.
RowModel::Rows laterSeasonChances(int team);

/// A team's players by position and then by their points for the rest of the season.
RowModel::Rows rosterProjections(int team);

/// The rows of the QML type of this name, which shows one game of `adviceWeek`.
namespace FantasyPointsVsTeams {

RowModel::Row setAllData(int myTeamId, int opponentId);
/// One for each of the team's games; none in a league that is decided by points alone.
RowModel::Rows ofTeam(int team);

} // namespace FantasyPointsVsTeams

} // namespace tessellor
