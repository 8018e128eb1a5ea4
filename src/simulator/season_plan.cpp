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

/// Rivals follow a team's outcomes from so many weeks out to so few. With more weeks to come, a team's wins depend
/// little on any one game; with fewer, the last week is played out and the rivals would cost more than they bring.
/// Where few teams go through, from further out, and beyond `MOST_RIVAL_WEEKS` only division mates, whose counts are
/// all that move as a team is placed: the others' would be worked out again for every outcome.
constexpr int MOST_RIVAL_WEEKS = 6;
constexpr int MOST_FEW_PLACES_RIVAL_WEEKS = 10;
constexpr int FEWEST_RIVAL_WEEKS = 3;

/// The last week's games between divisions, played out, have the counts of all the divisions held jointly for every
/// outcome placed: the states of those counts, for each team, for each of its outcomes, whose number grows with the
/// weeks left. Where rivals follow each outcome too, most of those counts are worked out again for every outcome, and a
/// unit of this budget costs about three quarters of a sum of two distributions, measured in instructions: beyond it,
/// only the games within a division are played out, the others being left to the rivals. Without rivals, in the last
/// two weeks, the games between divisions weigh most and are always played out.
constexpr double JOINT_BUDGET = 1200;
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

    const bool playsOutFarther = plan.areFewPlaces && shape.criterion == WinCriterion::Wins;
    plan.playsLastWeekOut = hasGames && plan.weeksLeft >= 1 &&
                            plan.weeksLeft <= (playsOutFarther ? FEW_PLACES_DECIDING_WEEKS_LEFT : DECIDING_WEEKS_LEFT);
    plan.decidingShares = plan.weeksLeft == 1 ? MOST_SHARES : MOST_SHARES / 2;
    const int mostRivalWeeks = plan.areFewPlaces ? MOST_FEW_PLACES_RIVAL_WEEKS : MOST_RIVAL_WEEKS;
    plan.couplesRivals = shape.criterion == WinCriterion::Wins && isUnderWay && plan.weeksLeft <= mostRivalWeeks &&
                         plan.weeksLeft >= FEWEST_RIVAL_WEEKS;
    plan.couplesOnlyMates = plan.couplesRivals && plan.weeksLeft > MOST_RIVAL_WEEKS && shape.divisions > 1;

    const double jointCost = shape.teams * jointStates(shape.places, shape.divisions) * plan.weeksLeft;
    plan.playsAcrossDivisions = !plan.couplesRivals || jointCost <= JOINT_BUDGET;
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
