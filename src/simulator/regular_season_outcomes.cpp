#include "simulator/regular_season.h"

#include "league/results/projections.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "simulator/bin_grids.h"
#include "simulator/calculator_store.h"

#include <algorithm>
#include <cmath>

namespace tessellor {

namespace {

/// Where victory points decide, a total's wins count for as much more than a season's points; a power of two.
constexpr double VICTORY_POINT_STANDING = 1 << 30;

} // namespace

/// A team's season points as the sum of its weeks: what it scored and, for the weeks to come, what it is expected to.
void CalculateRegSeasonResults::noteTieBreak(int team) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const Variables& variables = Variables::instance();
    const BinValues& grid = Projections::instance().TeamBinValues();
    TieBreak points;
    // What the team has scored is added first, and stays as long as the league does.
    const int lastPlayed = lastPlayedWeek();
    if (_changes.reusesLastRun && holds(_tieBreaks.scored, team)) {
        points.mean = _tieBreaks.scored[team];
    } else {
        for (int week = 1; week <= lastPlayed; ++week)
            points.mean += playedPoints(week, team);
        growTo(_tieBreaks.scored, team) = points.mean;
    }
    // The deciding week's points go with the result of the team's game there (`decidingWeekPoints`); a team without a
    // game that week still scores in it, and keeps those points as the others' season points keep theirs.
    const bool isDeciding =
        _criterion == WinCriterion::Wins && holds(_deciding.gameOf, team) && _deciding.gameOf[team] >= 0;
    for (int week = std::max(1, lastPlayed + 1); week <= league.numRegSeasonWeeks(); ++week) {
        if (week == _deciding.week && isDeciding)
            continue;
        const Moments added = momentsOf(variables.getTeamDist(week, team), grid);
        points.mean += added.mean;
        points.variance += added.variance;
    }
    _tieBreaks.points[team] = points;
    _tieBreaks.ends[team] = pointEndsOf(points);
}

/// Where wins decide, every number of wins goes with two ways for the points to end, which hold the mean and variance
/// of the team's season points, so that equal records are settled by points as the seeds are. Where points or victory
/// points decide, the outcomes are the team's totals.
void CalculateRegSeasonResults::describeOutcomes(int team) {
    SeasonOutcomes& outcomes = _outcomes.byTeam[team];
    // With one week left, a points season ends at the points scored and that week's, as they are; once it is over, at
    // each team's total; in between, at the totals on the grid that they share. Where victory points decide, a season
    // under way ends at its victory points, as they are. Before anything has been played, no outcomes are given and
    // the totals are pooled.
    const int lastRegularWeek = LeagueConfiguration::instance().numRegSeasonWeeks();
    if (_criterion == WinCriterion::FantasyPoints && _pointSeason.isUsed && _firstWeek == lastRegularWeek) {
        const bool isKept = _changes.reusesLastRun && !isRecomputed(team) && !outcomes.empty();
        if (!isKept)
            sumPointsToCome(team, outcomes);
        return;
    }
    if (_criterion == WinCriterion::VictoryPoints && _firstWeek > 1 && _firstWeek <= lastRegularWeek) {
        describeVictoryPoints(team);
        return;
    }
    if (_criterion != WinCriterion::Wins) {
        outcomes.clear();
        if (_firstWeek > lastRegularWeek && holds(_pastTotals, team)) {
            outcomes.push_back({_pastTotals[team], 1});
        } else if (_criterion == WinCriterion::FantasyPoints && _firstWeek > 1) {
            const Distribution& result = _regSeasonDistributions[team];
            const BinValues& grid = _pointSeason.isUsed ? _pointSeason.totalGrids.at(lastRegularWeek)
                                                        : Projections::instance().getBinValues(fullSeasonRow());
            for (int bin = MAX_BIN; bin >= 0; --bin) {
                if (result[bin] != 0)
                    outcomes.push_back({grid[bin], result[bin]});
            }
        }
        return;
    }

    outcomes.clear();
    // Before the season a win is as much another team's loss as ever, and the seeds that independent seasons give
    // agree less with played seasons than the pooled ones do.
    if (_firstWeek <= 1)
        return;
    if (isRecomputed(team) || !_changes.reusesLastRun)
        noteTieBreak(team);
    SeasonOutcomes& ifWon = _outcomes.ifWon[team];
    ifWon.clear();
    if (holds(_deciding.gameOf, team) && _deciding.gameOf[team] >= 0) {
        // Describing a team's last game costs most, and seldom changes.
        if (isDescribedAsBefore(team)) {
            const Variables& variables = Variables::instance();
            outcomes = variables.RegSeasonOutcomes()[team];
            ifWon = variables.RegSeasonOutcomesIfWon()[team];
            return;
        }
        const DecidingGame& game = _deciding.games[_deciding.gameOf[team]];
        const int opponent = game.home == team ? game.away : game.home;
        if (describeTwoWeeks(team, opponent))
            return;
        // With other weeks still to come, halves of the last week's points, as with two: played seasons find the finer
        // shares no closer, and they would double the ways to place.
        const auto [lost, won] = decidingWeekPoints(team, opponent, _tieBreaks.points[team], _plan.decidingShares);
        describeWins(_deciding.countsBefore[team], tiedWins(team), lost, outcomes);
        describeWins(_deciding.countsBefore[team], tiedWins(team) + 1, won, ifWon);
        return;
    }
    if (describeLastGameBeforeRest(team))
        return;
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const int lastWeek = std::max(league.numRegSeasonWeeks(), _firstWeek - 1);
    const std::vector<double>& counts =
        _winBaseline.isCounting[team] != 0
            ? _wins[team].probabilities()
            : _winBaseline.winsThrough.at(lastWeek - (_firstWeek - 1)).at(team).probabilities();
    describeWins(counts, tiedWins(team), _tieBreaks.ends[team], outcomes);
}

double CalculateRegSeasonResults::tiedWins(int team) const {
    return _winBaseline.winsThrough.front().at(team).tiedWins();
}

/// Where wins decide, a team's ways to end the season follow from its own points and those of the teams it still
/// plays: where none of them has changed since the last run, they are those that it handed on.
bool CalculateRegSeasonResults::isDescribedAsBefore(int team) const {
    const Variables& variables = Variables::instance();
    return holds(variables.RegSeasonOutcomes(), team) && !variables.RegSeasonOutcomes()[team].empty() &&
           holds(variables.RegSeasonOutcomesIfWon(), team) && arePlayedAsBefore(team);
}

bool CalculateRegSeasonResults::arePlayedAsBefore(int team) const {
    if (!_changes.reusesLastRun || isRecomputed(team))
        return false;
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    for (int week = _firstWeek; week <= league.numRegSeasonWeeks(); ++week) {
        if (!league.hasMatchupList(week))
            return false;
        for (const std::optional<Matchup>& game : league.getMatchups(week)) {
            if (game && game->involves(team) && isRecomputed(game->opponentOf(team)))
                return false;
        }
    }
    return true;
}

/// Where victory points decide, each total that the team can end at, its victory points so far and those to come with
/// their wins as a small share, goes with two ways for its season points to end where another team can end at it too:
/// equal victory points go to the team with more wins, and equal wins too to the one with more points, as the seeds do.
/// Where no other team can, the points settle nothing, and their mean alone stands for them. Totals added up value by
/// value may differ from equal ones by their rounding, so there every total has both.
void CalculateRegSeasonResults::describeVictoryPoints(int team) {
    noteTieBreak(team);
    SeasonOutcomes& outcomes = _outcomes.byTeam[team];
    outcomes.clear();
    PointEnds mean;
    mean.add(_tieBreaks.points[team].mean, 1);
    const double scored = victoryPointsScored(team);
    const std::vector<double>& shared = _victoryPoints.sharedTotals;
    const bool isExact = _victoryPoints.step > 0;
    const auto describe = [&](const SeasonOutcomes& totals, SeasonOutcomes& described) {
        described.clear();
        for (const SeasonOutcome& toCome : totals) {
            const double total = scored + toCome.standing;
            const PointEnds& points =
                !isExact || std::ranges::binary_search(shared, total) ? _tieBreaks.ends[team] : mean;
            for (int end = 0; end < points.count; ++end) {
                described.push_back(
                    {total * VICTORY_POINT_STANDING + points.points[end], toCome.probability * points.chances[end]});
            }
        }
        mergeEqualStandings(described);
    };
    describe(_victoryPoints.toCome.at(team), outcomes);
    // A team with a last game played out one by one has these should it lose it, and those should it win it.
    const bool isDeciding = holds(_deciding.gameOf, team) && _deciding.gameOf[team] >= 0;
    if (isDeciding)
        describe(_victoryPoints.toComeIfWon.at(team), _outcomes.ifWon[team]);
    else
        _outcomes.ifWon[team].clear();
}

/// The victory points of the weeks played, with their wins as a small share.
double CalculateRegSeasonResults::victoryPointsScored(int team) const {
    return (holds(_pastTotals, team) ? _pastTotals[team] : 0) +
           (holds(_victoryPoints.pastWins, team) ? _victoryPoints.pastWins[team] : 0) * VictoryPointsToCome::WIN_SHARE;
}

/// Where victory points decide and are added up in grids, exactly, the totals that two teams or more can end at, for
/// `describeVictoryPoints`.
void CalculateRegSeasonResults::noteSharedTotals() {
    std::vector<double>& shared = _victoryPoints.sharedTotals;
    shared.clear();
    const int lastRegularWeek = LeagueConfiguration::instance().numRegSeasonWeeks();
    if (_criterion != WinCriterion::VictoryPoints || _firstWeek <= 1 || _firstWeek > lastRegularWeek ||
        !(_victoryPoints.step > 0))
        return;
    std::vector<std::pair<double, int>>& all = _victoryPoints.allTotals;
    all.clear();
    for (int team = 0; team < teamCount(); ++team) {
        const double scored = victoryPointsScored(team);
        for (const SeasonOutcome& toCome : _victoryPoints.toCome.at(team))
            all.emplace_back(scored + toCome.standing, team);
        if (holds(_deciding.gameOf, team) && _deciding.gameOf[team] >= 0) {
            for (const SeasonOutcome& toCome : _victoryPoints.toComeIfWon.at(team))
                all.emplace_back(scored + toCome.standing, team);
        }
    }
    std::ranges::sort(all);
    for (std::size_t first = 0; first < all.size();) {
        std::size_t next = first + 1;
        bool isShared = false;
        for (; next < all.size() && all[next].first == all[first].first; ++next)
            isShared = isShared || all[next].second != all[first].second;
        if (isShared)
            shared.push_back(all[first].first);
        first = next;
    }
}

/// Two ways for the points to end, one deviation either side of their mean, which hold its mean and variance; or one
/// where they are certain.
CalculateRegSeasonResults::PointEnds CalculateRegSeasonResults::pointEndsOf(const TieBreak& points) {
    PointEnds ends;
    const double spread = std::sqrt(points.variance);
    if (spread > 0) {
        ends.add(points.mean + spread, 0.5);
        ends.add(points.mean - spread, 0.5);
    } else {
        ends.add(points.mean, 1);
    }
    return ends;
}

/// Keeps the ends from the most points down, each once.
void CalculateRegSeasonResults::PointEnds::add(double total, double chance) {
    int at = count;
    while (at > 0 && points[at - 1] < total)
        --at;
    if (at > 0 && points[at - 1] == total) {
        chances[at - 1] += chance;
        return;
    }
    if (count == MOST)
        return;
    for (int moved = count; moved > at; --moved) {
        points[moved] = points[moved - 1];
        chances[moved] = chances[moved - 1];
    }
    points[at] = total;
    chances[at] = chance;
    ++count;
}

/// Every number of wins, and `extraWins` more, with each way for the points to end.
void CalculateRegSeasonResults::describeWins(const std::vector<double>& counts, double extraWins,
                                             const PointEnds& points, SeasonOutcomes& outcomes) {
    const int ends = points.count;
    if (ends > 2) {
        // Only a team with a deciding game has more.
        for (int wins = static_cast<int>(counts.size()) - 1; wins >= 0; --wins) {
            if (counts[wins] == 0)
                continue;
            for (int end = 0; end < ends; ++end)
                outcomes.push_back({(wins + extraWins) * SeasonPlan::WIN_STANDING + points.points[end],
                                    counts[wins] * points.chances[end]});
        }
        return;
    }
    // One end is certain, and two are the most common. Room for as many outcomes as there can be is made first, so
    // that the loop writes through a pointer that nothing else can move, and what is left over is cut off at the end.
    const std::size_t start = outcomes.size();
    outcomes.resize(start + counts.size() * ends);
    SeasonOutcome* outcome = outcomes.data() + start;
    for (int wins = static_cast<int>(counts.size()) - 1; wins >= 0; --wins) {
        const double count = counts[wins];
        if (count == 0)
            continue;
        const double standing = (wins + extraWins) * SeasonPlan::WIN_STANDING;
        if (ends == 1) {
            *outcome++ = {standing + points.points[0], count};
        } else {
            *outcome++ = {standing + points.points[0], count * points.chances[0]};
            *outcome++ = {standing + points.points[1], count * points.chances[1]};
        }
    }
    outcomes.resize(static_cast<std::size_t>(outcome - outcomes.data()));
}

} // namespace tessellor
