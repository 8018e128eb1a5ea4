/*
 * Stores one player's weekly figures and condenses them into a single ranking value. The setters
 * drop a week outside the table, and a bitset records which weeks really have points, since 0 is a
 * valid score. The ranking is computed on demand and then kept, so the points and zero
 * probabilities must be in place before it is first read.
 */
#include "league/results/projection.h"

#include "league/calendar/nfl_week.h"
#include "league/setup/league_configuration.h"

#include <algorithm>

namespace tessellor {

void Projection::setProbDist(int week, const Distribution& distribution) {
    if (!isWeekIndex(week))
        return;
    _probDist[week] = distribution;
    ++_distributionsSet;
}

void Projection::setFantasyPoints(int week, double points) {
    if (!isWeekIndex(week))
        return;
    _fantasyPoints[week] = points;
    _hasFantasyPoints.set(week);
}

void Projection::setActualFantasyPoints(int week, double points) {
    if (!isWeekIndex(week))
        return;
    _actualFantasyPoints[week] = points;
    _hasActualFantasyPoints.set(week);
}

void Projection::setProbZero(int week, double probability) {
    if (isWeekIndex(week))
        _probZero[week] = probability;
}

double Projection::fantasyPointsForRanking() const {
    if (_fantasyPointsForRanking)
        return *_fantasyPointsForRanking;

    const auto& league = LeagueConfiguration::instance();
    double value = 0;
    // Ten points with a 0.1 chance of zero add 9, or 18 after the regular season.
    for (int week = adviceWeek(); week <= league.lastWeek(); ++week)
        value += getFantasyPoints(week) * (1 - getProbZero(week)) * (week <= league.numRegSeasonWeeks() ? 1 : 2);
    // Both later seasons must be set.
    if (league.isDynastyLeague() && _hasFantasyPoints[NEXT_YEAR_WEEK] && _hasFantasyPoints[YEAR_PLUS_TWO_WEEK])
        value = league.dynastyMean(value, _fantasyPoints[NEXT_YEAR_WEEK], _fantasyPoints[YEAR_PLUS_TWO_WEEK]);
    return _fantasyPointsForRanking.emplace(value);
}

} // namespace tessellor
