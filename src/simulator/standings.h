#pragma once

#include "league/setup/rules.h"
#include "league/setup/schedule.h"

#include <optional>
#include <vector>

// How the league's schedule, results and rules decide the standings.

namespace tessellor {

enum class WinCriterion { Wins, FantasyPoints, VictoryPoints };

WinCriterion winCriterion();

/// The games of a week that cannot be simulated without them; throws when the week has no schedule.
const WeekMatchups& requiredMatchups(int week);

/// The most games that a real team plays in such a week, and at least 1.
int gamesPerTeam(int week);

/// Whom the team meets in the first of its games of the week, if it has any.
std::optional<int> firstOpponent(int week, int team);

bool hasGame(int week, int team);

/// What the team scored in a week that is over; 0 when that is not known.
double playedPoints(int week, int team);

/// What a weekly score earns at a rank from 0; nothing at a rank that the rules do not list.
double victoryPointsForRank(const VictoryPointRules& rules, int rank);

/// A team's regular season, as stored in `LeagueDetails`. The totals stand in the order in which they decide a seed.
struct Standing {
    int team = 0;
    double victoryPoints = 0;
    double wins = 0;
    double fantasyPoints = 0;
};

/// Lists the real teams in the order that the league seeds them, best first: the division leaders before everybody
/// else, and within each group by the league's criterion (victory points, then wins, then points;
/// wins, then points; or points alone). `standings` is reused, so that a repeated call allocates nothing.
void sortBySeed(std::vector<Standing>& standings);
/// The same by another criterion than the league's.
void sortBySeed(std::vector<Standing>& standings, WinCriterion criterion);

} // namespace tessellor
