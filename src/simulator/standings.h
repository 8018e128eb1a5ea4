#pragma once

#include "league/setup/rules.h"
#include "league/setup/schedule.h"

#include <vector>

// How the league's schedule, results and rules decide the standings.

namespace tessellor {

enum class WinCriterion { Wins, FantasyPoints, VictoryPoints };

WinCriterion winCriterion();

/// The week that advice is given for: the current one, and week 1 before the season.
int adviceWeek();

/// The games of a week that cannot be simulated without them; throws when the week has no schedule.
const WeekMatchups& requiredMatchups(int week);

/// The most games that a real team plays in such a week, and at least 1.
int gamesPerTeam(int week);

bool hasGame(int week, int team);

/// What the team scored in a week that is over; 0 when that is not known.
double playedPoints(int week, int team);

/// What a weekly score earns at a rank from 0; nothing at a rank that the rules do not list.
double victoryPointsForRank(const VictoryPointRules& rules, int rank);

/// The real teams, best first by the stored season totals: victory points, then wins, then fantasy points.
std::vector<int> sortBySeed();

} // namespace tessellor
