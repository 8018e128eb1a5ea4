#include "simulator/regular_season.h"

#include "league/results/projections.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "simulator/bin_grids.h"
#include "simulator/calculator_store.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tessellor {

namespace {

/// Gives back the spread that was known: every week's sum, rounded to the bins and shifted back to its mean, came out a
/// little wider than it is. The distribution is drawn in towards its mean, so that once it is split between the bins
/// again, which widens it by about a sixth of a bin's width squared, its variance is `variance`, and its shape and
/// mean are kept.
void keepVariance(Distribution& distribution, const BinValues& grid, double variance) {
    const double step = grid[1] - grid[0];
    const double mean = F10(distribution, grid);
    double spread = 0;
    for (int bin = 0; bin < BINS; ++bin)
        spread += distribution[bin] * (grid[bin] - mean) * (grid[bin] - mean);
    const double splitting = step * step / 6;
    if (!(spread > variance) || !(step > 0))
        return;
    const double shrink = std::sqrt(std::max(0.0, variance - splitting) / spread);
    // Where each bin goes, counted in bins from the lowest: the mean's place and, from it, a step of `shrink` a bin.
    const double meanPlace = (mean - grid[0]) / step;
    Distribution drawnIn{};
    for (int bin = 0; bin < BINS; ++bin) {
        const double place = std::clamp(meanPlace + shrink * (bin - meanPlace), 0.0, static_cast<double>(MAX_BIN));
        const int lower = std::min(static_cast<int>(place), MAX_BIN - 1);
        const double upperShare = place - lower;
        drawnIn[lower] += distribution[bin] * (1 - upperShare);
        drawnIn[lower + 1] += distribution[bin] * upperShare;
    }
    distribution = drawnIn;
}

} // namespace

/// A points season starts from the points scored so far, each team's split between the two bins around it on a grid
/// that spans them.
void CalculateRegSeasonResults::startPointSeason() {
    _pointTotals.means = _pastTotals;
    _pointTotals.variances.assign(_pastTotals.size(), 0);
    _pointTotals.weekPoints.assign(_pastTotals.size(), nullptr);
    _pointSeason.weekGrid = Projections::instance().TeamBinValues();
    if (_firstWeek > 1) {
        _pointSeason.totalGrids.at(_firstWeek - 1) = widestPointGrid();
        for (int team = 0; team < teamCount(); ++team)
            _regSeasonDistributions[team] = around(_pastTotals[team], _pointSeason.totalGrids[_firstWeek - 1]);
    }
    _pointSeason.isUsed = !_pastTotals.empty();
}

/// Each total through a week gets a grid from the lowest to the highest that any team's total can reasonably reach:
/// its mean less, or plus, two of its standard deviations. Narrow grids matter here: each week's sum is rounded to the
/// bins and shifted back to its mean, which spreads it a little wider than it is, by a part of a bin's width. The ends
/// are rounded outwards to whole steps of a week's grid, so that a move that does not change the league's extremes by
/// a step finds the grids as they were, and their sum tables need not be worked out again.
BinValues CalculateRegSeasonResults::widestPointGrid() const {
    constexpr double DEVIATIONS = 2;
    const double unit =
        _pointSeason.weekGrid[1] > _pointSeason.weekGrid[0] ? _pointSeason.weekGrid[1] - _pointSeason.weekGrid[0] : 1;
    double lowest = _pointTotals.means[0];
    double highest = _pointTotals.means[0];
    for (int team = 0; team < teamCount(); ++team) {
        const double spread = DEVIATIONS * std::sqrt(std::max(0.0, _pointTotals.variances[team]));
        lowest = std::min(lowest, _pointTotals.means[team] - spread);
        highest = std::max(highest, _pointTotals.means[team] + spread);
    }
    return evenGrid(std::floor(lowest / unit) * unit, std::ceil(highest / unit) * unit);
}

void CalculateRegSeasonResults::addPointWeek(int week) {
    const BinValues& weekGrid = _pointSeason.weekGrid;
    const std::span<const Distribution> weekPoints = Variables::instance().getTeamDists(week);
    if (std::ssize(weekPoints) < teamCount())
        throw std::out_of_range("Week " + std::to_string(week) + " has no points for every team.");
    // A team's running mean and variance follow from its past points and its weeks alone, summed on the week grid: a
    // team that did not change has those of the last run, as long as that summed them on the same grid.
    std::vector<Moments>& lastMoments = _lastPointRun.momentsThrough.at(week);
    const bool hasLastMoments =
        _changes.reusesLastRun && _lastPointRun.momentsWeekGrid == weekGrid && std::ssize(lastMoments) == teamCount();
    lastMoments.resize(teamCount());
    for (int team = 0; team < teamCount(); ++team) {
        const Distribution& points = weekPoints[team];
        _pointTotals.weekPoints[team] = &points;
        if (hasLastMoments && !isRecomputed(team)) {
            _pointTotals.means[team] = lastMoments[team].mean;
            _pointTotals.variances[team] = lastMoments[team].variance;
            continue;
        }
        const Moments added = momentsOf(points, weekGrid);
        _pointTotals.means[team] += added.mean;
        _pointTotals.variances[team] += added.variance;
        lastMoments[team] = {_pointTotals.means[team], _pointTotals.variances[team]};
    }

    // The first week's total is that week's distribution as it stands.
    if (week == 1) {
        _pointSeason.totalGrids[1] = weekGrid;
        for (int team = 0; team < teamCount(); ++team)
            _regSeasonDistributions[team] = *_pointTotals.weekPoints[team];
        return;
    }
    _pointSeason.totalGrids.at(week) = widestPointGrid();
    std::pair<BinValues, BinValues>& known = _pointSeason.sumTableGrids[week];
    const bool isAsBefore = known.first == _pointSeason.totalGrids[week - 1] &&
                            known.second == _pointSeason.totalGrids[week] && _pointSeason.sumTableWeekGrid == weekGrid;
    if (!isAsBefore) {
        SumTables::reach(_pointSeason.totalGrids[week - 1], weekGrid, _pointSeason.totalGrids[week],
                         _pointSeason.sumTables[week]);
        known = {_pointSeason.totalGrids[week - 1], _pointSeason.totalGrids[week]};
    }
    // The table was last made in the last run, so while the grids through this week are as they were then, a team
    // whose weeks did not change has the total through it that it had then, which is left where that run put it.
    // Once they are not, such a team adds its week to the total through the week before, as every team does.
    const bool wereAsBefore = _pointSeason.areGridsAsBefore;
    _pointSeason.areGridsAsBefore = _pointSeason.areGridsAsBefore && isAsBefore;
    if (wereAsBefore && !_pointSeason.areGridsAsBefore && week - 1 >= std::max(2, _firstWeek)) {
        for (int team = 0; team < teamCount(); ++team) {
            if (!isRecomputed(team))
                _regSeasonDistributions[team] = _lastPointRun.totalsThrough.at(week - 1).at(team);
        }
    }
    std::vector<Distribution>& lastTotals = _lastPointRun.totalsThrough.at(week);
    if (std::ssize(lastTotals) != teamCount())
        lastTotals.assign(teamCount(), ZERO_DIST);
    for (int team = 0; team < teamCount(); ++team) {
        Distribution& season = _regSeasonDistributions[team];
        if (!isTotalRecomputed(team))
            continue;
        double mean = 0;
        season = F4::run(_pointSeason.sumTables[week], season, *_pointTotals.weekPoints[team],
                         _pointSeason.totalGrids[week], mean);
        shiftToMean(season, _pointSeason.totalGrids[week], _pointTotals.means[team], mean);
        lastTotals[team] = season;
    }
}

/// The totals of the teams that did not change are the last run's; the others get back the mean and variance that their
/// weeks add up to.
void CalculateRegSeasonResults::endPointSeason() {
    if (_pointSeason.isUsed) {
        _pointSeason.sumTableWeekGrid = _pointSeason.weekGrid;
        _lastPointRun.momentsWeekGrid = _pointSeason.weekGrid;
    }
    for (int team = 0; team < teamCount(); ++team) {
        if (!isTotalRecomputed(team)) {
            _regSeasonDistributions[team] = _lastPointRun.results.at(team);
        } else if (_pointSeason.isUsed) {
            const BinValues& grid = _pointSeason.totalGrids.at(LeagueConfiguration::instance().numRegSeasonWeeks());
            keepVariance(_regSeasonDistributions[team], grid, _pointTotals.variances[team]);
            shiftToMean(_regSeasonDistributions[team], grid, _pointTotals.means[team]);
        }
    }
    if (_criterion == WinCriterion::FantasyPoints)
        _lastPointRun.results = _regSeasonDistributions;
}

/// A points season ends at the points scored so far and the sum of the weeks to come. That sum is added up on a grid of
/// the team's own, which spans five standard deviations either side of its mean, so that the standings compare the
/// points already scored as they are, rather than rounded to a grid that every team's total shares. Cut at three, the
/// tails piled up in the end bins make teams that expect the same total differ.
void CalculateRegSeasonResults::sumPointsToCome(int team, SeasonOutcomes& outcomes) {
    constexpr double DEVIATIONS = 5;
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const BinValues& weekGrid = _pointSeason.weekGrid;
    Distribution total{};
    BinValues grid{};
    double mean = 0;
    double variance = 0;
    for (int week = _firstWeek; week <= league.numRegSeasonWeeks(); ++week) {
        const Distribution& points = Variables::instance().getTeamDist(week, team);
        const Moments weekMoments = momentsOf(points, weekGrid);
        mean += weekMoments.mean;
        variance += weekMoments.variance;
        if (week == _firstWeek) {
            total = points;
            grid = weekGrid;
            continue;
        }
        const double spread = DEVIATIONS * std::sqrt(variance);
        const BinValues sumGrid = evenGrid(std::max(grid[0] + weekGrid[0], mean - spread),
                                           std::min(grid[MAX_BIN] + weekGrid[MAX_BIN], mean + spread));
        SumTables::reach(grid, weekGrid, sumGrid, _pointSeason.toComeSum);
        double current = 0;
        total = F4::run(_pointSeason.toComeSum, total, points, sumGrid, current);
        shiftToMean(total, sumGrid, mean, current);
        grid = sumGrid;
    }
    keepVariance(total, grid, variance);
    shiftToMean(total, grid, mean);
    outcomes.clear();
    const double scored = holds(_pastTotals, team) ? _pastTotals[team] : 0;
    // Where one week is left, it decides between teams a bin apart or less: each bin is spread evenly over its width,
    // in equal parts at the middles of its quarters, so that a lead of a point is worth a point's share of a bin.
    const int parts = _plan.pointParts;
    const double step = (grid[MAX_BIN] - grid[0]) / MAX_BIN;
    for (int bin = MAX_BIN; bin >= 0; --bin) {
        if (total[bin] == 0)
            continue;
        for (int part = parts - 1; part >= 0; --part) {
            const double standing = scored + grid[bin] + step * ((part + 0.5) / parts - 0.5);
            if (outcomes.empty() || standing < outcomes.back().standing)
                outcomes.push_back({standing, total[bin] / parts});
            else
                outcomes.back().probability += total[bin] / parts;
        }
    }
}

} // namespace tessellor
