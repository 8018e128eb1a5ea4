#include "simulator/season_plan.h"

#include "league/setup/league_configuration.h"

#include <algorithm>

namespace tessellor {

namespace {

/// At least so many real teams for each playoff place make few places.
constexpr int TEAMS_A_PLACE = 3;

/// The last week is played out one by one from so many weeks out; where few teams go through and wins decide, from
/// further out, since the games between the few rivals of a favourite weigh most: one of them loses. Where victory
/// points decide, a team's season ends at many more totals than wins, and placing them for each way that the last
/// week can go would cost several times the rest of a what-if from three weeks out on, for at most 0.03 on the
/// playoffs in the played seasons.
constexpr int DECIDING_WEEKS_LEFT = 2;
constexpr int FEW_PLACES_DECIDING_WEEKS_LEFT = 5;
/// Where wins decide, the last week is played out from so many weeks out in any league whose games between divisions
/// fit `JOINT_BUDGET`: the rivals alone leave its games independent, and a team's last game and its rivals' then weigh
/// most. Beyond that budget the rivals carry the week, as they do further out.
constexpr int JOINT_DECIDING_WEEKS_LEFT = 3;

/// Rivals follow a team's outcomes from so many weeks out to so few. With more weeks to come, a team's wins depend
/// little on any one game. With two left, the last is played out and the rivals follow only the games of the week
/// before it: a team that won there has beaten a rival that the season would otherwise leave free to win too. Their
/// cost grows with the teams and the weeks left: up to `MOST_BUDGETED_RIVAL_WEEKS` out they still follow where the
/// teams times the weeks left come to at most `RIVAL_BUDGET`. Where few teams go through, from further out in any case,
/// but beyond `MOST_RIVAL_WEEKS` only division mates, whose counts are all that move as a team is placed: the others'
/// would be worked out again for every outcome.
constexpr int MOST_RIVAL_WEEKS = 6;
constexpr int MOST_BUDGETED_RIVAL_WEEKS = 9;
constexpr int MOST_FEW_PLACES_RIVAL_WEEKS = 10;
constexpr int FEWEST_RIVAL_WEEKS = 2;
constexpr int RIVAL_BUDGET = 100;

/// In the last so many weeks the last week's games between divisions are played out whatever they cost: there they
/// weigh most.
constexpr int ACROSS_DIVISIONS_WEEKS_LEFT = 2;

/// The last week's games between divisions, played out, have the counts of all the divisions held jointly for every
/// outcome placed: the states of those counts, for each team, for each of its outcomes, whose number grows with the
/// weeks left. Where rivals follow each outcome too, most of those counts are worked out again for every outcome, and a
/// unit of this budget costs about three quarters of a sum of two distributions, measured in instructions: beyond it,
/// only the games within a division are played out, the others being left to the rivals; but not in the last
/// `ACROSS_DIVISIONS_WEEKS_LEFT` weeks.
constexpr double JOINT_BUDGET = 1200;
/// In those last weeks, in the same units, rivals follow each outcome only within this budget: beyond it, with many
/// places and divisions, they cost up to twice what the rest does, where the played seasons find the odds within their
/// limits without them.
constexpr double LAST_WEEKS_RIVALS_BUDGET = 10000;
/// Where victory points decide, a team's season ends at many more totals than wins, and the last week's games between
/// divisions are played out from two weeks out only within this budget: beyond it, with many places and divisions,
/// they cost up to 35 times a what-if of the sample league, and the played seasons lose no more than 0.022 on the
/// playoffs without them. In the last week they weigh most, and are always played out.
constexpr double VICTORY_POINT_JOINT_BUDGET = 8000;

} // namespace

SeasonPlan SeasonPlan::of(const Shape& shape) {
    SeasonPlan plan;
    plan.weeksLeft = std::max(0, shape.lastRegularWeek - shape.firstWeek + 1);
    plan.areFewPlaces = shape.places * TEAMS_A_PLACE <= shape.teams;
    const bool isUnderWay = shape.firstWeek > 1;
    const bool hasGames = shape.criterion == WinCriterion::Wins || shape.criterion == WinCriterion::VictoryPoints;

    const bool areWins = shape.criterion == WinCriterion::Wins;
    const double jointCost = shape.teams * jointStates(shape.places, shape.divisions) * plan.weeksLeft;
    const bool fitsJointBudget = jointCost <= JOINT_BUDGET;
    plan.playsLastWeekOut =
        hasGames && plan.weeksLeft >= 1 &&
        (plan.weeksLeft <= (plan.areFewPlaces && areWins ? FEW_PLACES_DECIDING_WEEKS_LEFT : DECIDING_WEEKS_LEFT) ||
         (areWins && plan.weeksLeft <= JOINT_DECIDING_WEEKS_LEFT && fitsJointBudget));
    plan.decidingShares = plan.weeksLeft == 1 ? MOST_SHARES : MOST_SHARES / 2;
    const bool fitsRivalBudget = shape.teams * plan.weeksLeft <= RIVAL_BUDGET;
    const int mostRivalWeeks = plan.areFewPlaces ? MOST_FEW_PLACES_RIVAL_WEEKS
                               : fitsRivalBudget ? MOST_BUDGETED_RIVAL_WEEKS
                                                 : MOST_RIVAL_WEEKS;
    plan.couplesRivals = areWins && isUnderWay && plan.weeksLeft <= mostRivalWeeks &&
                         plan.weeksLeft >= FEWEST_RIVAL_WEEKS &&
                         (plan.weeksLeft > ACROSS_DIVISIONS_WEEKS_LEFT || jointCost <= LAST_WEEKS_RIVALS_BUDGET);
    plan.couplesOnlyMates =
        plan.couplesRivals && plan.areFewPlaces && plan.weeksLeft > MOST_RIVAL_WEEKS && shape.divisions > 1;

    plan.playsAcrossDivisions = !plan.couplesRivals || plan.weeksLeft <= ACROSS_DIVISIONS_WEEKS_LEFT || fitsJointBudget;
    if (shape.criterion == WinCriterion::VictoryPoints && plan.weeksLeft > 1)
        plan.playsAcrossDivisions = jointCost <= VICTORY_POINT_JOINT_BUDGET;
    plan.pointParts = plan.weeksLeft == 1 ? PARTS_OF_LAST_WEEK : 1;
    return plan;
}

double SeasonPlan::jointStates(int places, int divisions) {
    if (divisions < 2)
        return 1;
    const int wildcards = places - std::min(places, divisions);
    double states = 1;
    for (int division = 0; division < divisions; ++division)
        states *= wildcards + 2;
    return states;
}

SeasonPlan SeasonPlan::ofLeague(WinCriterion criterion, int firstWeek) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    return of({.criterion = criterion,
               .teams = league.numOfTeams(),
               .places = league.numPlayoffTeams(),
               .divisions = static_cast<int>(league.divisionNames().size()),
               .firstWeek = firstWeek,
               .lastRegularWeek = league.numRegSeasonWeeks()});
}

} // namespace tessellor
