#include "simulator/regular_season.h"

#include "league/calendar/nfl_week.h"
#include "league/results/league_details.h"
#include "league/results/projections.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "platform/numbers.h"
#include "simulator/bin_grids.h"
#include "simulator/calculator_store.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tessellor {

namespace {

/// A tie is a coin flip rather than half a win.
double winProbability(double points, double opponentPoints) {
    if (points == opponentPoints)
        return 0.5;
    return points > opponentPoints ? 1 : 0;
}

/// How many teams outscored this one in a week that is over. The league average always stands in the middle.
int weeklyRank(int week, int team) {
    const std::vector<Team>& teams = LeagueConfiguration::instance().teams();
    const int teamCount = static_cast<int>(teams.size());
    if (teams[team].isPseudoTeam())
        return (teamCount - 1) / 2;

    const double points = playedPoints(week, team);
    int rank = 0;
    for (int other = 0; other < teamCount; ++other)
        rank += playedPoints(week, other) > points ? 1 : 0;
    return rank;
}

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

/// A week's victory points come in whole numbers that mostly lie above their bin's value, so the inner bins count a
/// quarter step more.
double expectedVictoryPoints(const Distribution& distribution, const BinValues& values) {
    const double innerBins = 1 - distribution[0] - distribution[MAX_BIN];
    return F10(distribution, values) + innerBins * values[1] / 4;
}

} // namespace

void CalculateRegSeasonResults::run(bool storeToLeagueDetails) {
    _hasRun = false;
    noteChangedTeams();
    if (!_reusesLastRun)
        _winBaseline.isTaken = false;
    _winBaseline.isFollowed = _reusesLastRun && _winBaseline.isTaken;
    past();
    projected(storeToLeagueDetails);
    playoffs();
    Variables::instance().forgetTeamChanges();
    _winBaseline.isTaken = _winBaseline.isTaken || (!_reusesLastRun && _criterion == WinCriterion::Wins);
    _hasRun = true;
}

void CalculateRegSeasonResults::rerunForChangedTeams() {
    const bool isSameLeague = _hasRun && _criterion == winCriterion() && _firstWeek == adviceWeek() &&
                              teamCount() == std::ssize(LeagueConfiguration::instance().teams());
    _reusesLastRun = isSameLeague;
    run(false);
    _reusesLastRun = false;
}

void CalculateRegSeasonResults::past() {
    const std::size_t teams = LeagueConfiguration::instance().teams().size();
    _criterion = winCriterion();
    _firstWeek = adviceWeek();
    _regSeasonDistributions.assign(teams, ZERO_DIST);
    _pastTotals.assign(teams, 0);
    _wins.resize(teams);

    // Until a team meets a game of its own that came out otherwise than in the baseline, its counts are the baseline's.
    _winBaseline.isCounting.assign(teams, _winBaseline.isFollowed ? 0 : 1);
    if (_criterion == WinCriterion::Wins) {
        if (!_winBaseline.isFollowed) {
            countPastWins();
            keepWinCounts(_firstWeek - 1);
        }
        return;
    }
    _pointSeason.isUsed = false;
    _pointSeason.areGridsAsBefore = true;
    if (_criterion == WinCriterion::VictoryPoints) {
        sumPastVictoryPoints();
        placePastTotals();
        return;
    }
    sumPastPoints();
    if (_firstWeek > LeagueConfiguration::instance().numRegSeasonWeeks())
        placePastTotals();
    else
        startPointSeason();
}

void CalculateRegSeasonResults::projected(bool storeToLeagueDetails) {
    findDecidingGames();
    for (int week = _firstWeek; week <= LeagueConfiguration::instance().numRegSeasonWeeks(); ++week) {
        switch (_criterion) {
        case WinCriterion::Wins: playGames(week, storeToLeagueDetails); break;
        case WinCriterion::FantasyPoints:
            if (_pointSeason.isUsed) {
                addPointWeek(week);
                break;
            }
            for (int team = 0; team < teamCount(); ++team) {
                if (isTotalRecomputed(team))
                    addToSeason(week, team, Variables::instance().getTeamDist(week, team));
            }
            break;
        case WinCriterion::VictoryPoints:
            std::ranges::for_each(_wins, &WinCounts::reset);
            playGames(week, storeToLeagueDetails);
            addVictoryPoints(week, storeToLeagueDetails);
            break;
        }
    }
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
    publish(storeToLeagueDetails);
}

void CalculateRegSeasonResults::playoffs() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    Variables& store = Variables::instance();
    const int teams = static_cast<int>(league.teams().size());
    const int firstWeek = league.numRegSeasonWeeks() + 1;
    if (std::ssize(_beaten) < league.lastWeek() - firstWeek + 1)
        _beaten.resize(std::max(0, league.lastWeek() - firstWeek + 1));

    for (int week = firstWeek; week <= league.lastWeek(); ++week) {
        store.holdPlayoffWeek(week, teams);
        if (week < league.nflWeek()) {
            playPastPlayoffWeek(week);
            continue;
        }
        const std::span<const Distribution> points = store.getTeamDists(week);
        Beaten& beaten = _beaten[week - firstWeek];
        if (std::ssize(points) < teams) {
            beaten.byTeam.clear();
            if (teams > 1 && !_recomputedTeams.empty())
                throw std::out_of_range("A playoff week has no points for team " + std::to_string(points.size()) + ".");
            continue;
        }
        // A team that did not change has the scores of the last run, and so what beats them. Those of a week are
        // worked out for every team the first time it is projected, and then for each team that changed.
        const bool hasBeaten = _reusesLastRun && std::ssize(beaten.byTeam) == teams;
        beaten.byTeam.resize(teams);
        for (int team = 0; team < teams; ++team) {
            if (!hasBeaten || isRecomputed(team))
                beaten.byTeam[team] = F6::beaten(points[team]);
        }
        // A pair of which neither team changed keeps its chance from the last run, which `Variables` holds. The chance
        // is always worked out for the lower team ID against the higher.
        for (const int a : _recomputedTeams) {
            for (int b = 0; b < teams; ++b) {
                if (b > a)
                    store.setHeldPlayoffWinProbs(week, a, b, F6::against(points[a], beaten.byTeam[b]));
                else if (b < a && !isRecomputed(b))
                    store.setHeldPlayoffWinProbs(week, b, a, F6::against(points[b], beaten.byTeam[a]));
            }
        }
    }
    playLongRounds();
}

/// Where a round lasts several weeks, its chances are those of each pair's points over all of them, the weeks played
/// counted as they were, and they replace those of the round's first week.
void CalculateRegSeasonResults::playLongRounds() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const int roundWeeks = league.weeksPerPlayoffMatchup();
    const int teams = static_cast<int>(league.teams().size());
    if (roundWeeks <= 1)
        return;
    const BinValues& weekGrid = Projections::instance().TeamBinValues();
    _roundTotals.resize(teams);
    for (int first = league.numRegSeasonWeeks() + 1; first <= league.lastWeek(); first += roundWeeks) {
        const int last = std::min(first + roundWeeks - 1, league.lastWeek());
        bool isKnown = true;
        for (int week = std::max(first, league.nflWeek()); week <= last; ++week)
            isKnown = isKnown && std::ssize(Variables::instance().getTeamDists(week)) >= teams;
        if (!isKnown)
            continue;
        for (int team = 0; team < teams; ++team)
            addUpRound(first, last, team, weekGrid);
        Variables& store = Variables::instance();
        for (int a = 0; a < teams; ++a) {
            for (int b = a + 1; b < teams; ++b)
                store.setHeldPlayoffWinProbs(first, a, b, _roundTotals[a].chanceToBeat(_roundTotals[b]));
        }
    }
}

/// The team's points over the round's weeks: those it scored, and the sum of the weeks to come.
void CalculateRegSeasonResults::addUpRound(int first, int last, int team, const BinValues& weekGrid) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    RoundTotal& total = _roundTotals[team];
    double scored = 0;
    int weeksToCome = 0;
    total.points = certainly(0);
    total.values.fill(0);
    for (int week = first; week <= last; ++week) {
        if (week < league.nflWeek()) {
            scored += playedPoints(week, team);
            continue;
        }
        const Distribution& points = Variables::instance().getTeamDist(week, team);
        if (weeksToCome++ == 0) {
            total.points = points;
            total.values = weekGrid;
            continue;
        }
        const BinValues sumGrid = evenGrid(total.values[0] + weekGrid[0], total.values[MAX_BIN] + weekGrid[MAX_BIN]);
        SumTables::reach(total.values, weekGrid, sumGrid, _roundSum);
        total.points = F4::run(_roundSum, total.points, points);
        total.values = sumGrid;
    }
    total.scored = scored;
}

/// The chance that these points beat the other's, a tie counting half. The points scored count as they are, not as
/// the bin of the points to come that they would move them into.
double CalculateRegSeasonResults::RoundTotal::chanceToBeat(const RoundTotal& other) const {
    return F6::withLead(points, values, other.points, other.values, scored - other.scored);
}

/// The chances of a playoff week that is over follow from its results.
void CalculateRegSeasonResults::playPastPlayoffWeek(int week) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    Variables& store = Variables::instance();
    const int teams = static_cast<int>(league.teams().size());
    _beaten[week - league.numRegSeasonWeeks() - 1].byTeam.clear();
    const auto headToHead = [&](int a, int b) {
        const bool isKnown = league.hasWeeklyResult(week, a) && league.hasWeeklyResult(week, b);
        return isKnown ? winProbability(playedPoints(week, a), playedPoints(week, b)) : 0.5;
    };
    for (const int a : _recomputedTeams) {
        for (int b = 0; b < teams; ++b) {
            if (b > a)
                store.setHeldPlayoffWinProbs(week, a, b, headToHead(a, b));
            else if (b < a && !isRecomputed(b))
                store.setHeldPlayoffWinProbs(week, b, a, headToHead(b, a));
        }
    }
}

void CalculateRegSeasonResults::noteChangedTeams() {
    const Variables& variables = Variables::instance();
    _isTeamRecomputed.resize(LeagueConfiguration::instance().teams().size());
    _recomputedTeams.clear();
    for (int team = 0; team < std::ssize(_isTeamRecomputed); ++team) {
        _isTeamRecomputed[team] = !_reusesLastRun || variables.hasTeamChanged(team) ? 1 : 0;
        if (_isTeamRecomputed[team] != 0)
            _recomputedTeams.push_back(team);
    }
}

int CalculateRegSeasonResults::lastPlayedWeek() const {
    return std::min(_firstWeek - 1, LeagueConfiguration::instance().numRegSeasonWeeks());
}

void CalculateRegSeasonResults::countPastWins() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    std::ranges::for_each(_wins, &WinCounts::reset);
    for (int week = 1; week <= lastPlayedWeek(); ++week) {
        const bool siteGaveResults = !league.getWeeklyResult(week, 0).winLoss.empty();
        if (siteGaveResults) {
            for (int team = 0; team < teamCount(); ++team) {
                for (const double result : league.getWeeklyResult(week, team).winLoss)
                    _wins[team].F8(result == WeeklyResults::WIN || result == WeeklyResults::LOSS ? result : 0.5);
            }
            continue;
        }
        for (const std::optional<Matchup>& game : league.getMatchups(week)) {
            if (!game)
                continue;
            const double home = winProbability(playedPoints(week, game->homeTeam), playedPoints(week, game->awayTeam));
            _wins.at(game->homeTeam).F8(home);
            _wins.at(game->awayTeam).F8(1 - home);
        }
    }
}

void CalculateRegSeasonResults::sumPastPoints() {
    for (int week = 1; week <= lastPlayedWeek(); ++week) {
        for (int team = 0; team < teamCount(); ++team)
            _pastTotals[team] += playedPoints(week, team);
    }
}

void CalculateRegSeasonResults::sumPastVictoryPoints() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const VictoryPointRules& rules = league.victoryPointRules();
    _vpRanks = 0;
    while (victoryPointsForRank(rules, _vpRanks) != 0)
        ++_vpRanks;

    for (int week = 1; week < _firstWeek; ++week) {
        for (int team = 0; team < teamCount(); ++team) {
            double points = 0;
            if (week <= league.numRegSeasonWeeks()) {
                points = victoryPointsForRank(rules, weeklyRank(week, team)) +
                         rules.pointsPerWin * league.getWeeklyResult(week, team).wins();
            }
            _pastTotals[team] += points;
            LeagueDetails::instance().setTeamVictoryPoints(team, Week{week}, points);
        }
    }
}

void CalculateRegSeasonResults::placePastTotals() {
    if (_firstWeek == 1 || _pastTotals.empty())
        return;

    Projections& projections = Projections::instance();
    if (_firstWeek > LeagueConfiguration::instance().numRegSeasonWeeks()) {
        // The totals are final, so the bins can be spent on telling them apart.
        const auto [lowest, highest] = std::ranges::minmax(_pastTotals);
        const BinValues grid = evenGrid(lowest, highest);
        projections.setBinValues(seasonToDateRow(), grid);
        projections.setBinValues(fullSeasonRow(), grid);
        projections.setSeasonBinValues(grid);
    }
    // While weeks are still to be added, a total lies between two bins in such parts that its mean holds; once the
    // season is over, the grid spans the totals and each stays whole in its bin, so that a standing is certain.
    const bool isOver = _firstWeek > LeagueConfiguration::instance().numRegSeasonWeeks();
    const BinValues& grid = projections.getBinValues(seasonToDateRow());
    const BinTops& tops = projections.getTopBinValues(seasonToDateRow());
    for (int team = 0; team < teamCount(); ++team) {
        const double total = _pastTotals[team];
        _regSeasonDistributions[team] = isOver ? certainly(binOf(total, tops)) : around(total, grid);
    }
}

/// A points season starts from the points scored so far, each team's split between the two bins around it on a grid
/// that spans them.
void CalculateRegSeasonResults::startPointSeason() {
    _pointTotals.means = _pastTotals;
    _pointTotals.variances.assign(_pastTotals.size(), 0);
    _pointTotals.weekPoints.assign(_pastTotals.size(), nullptr);
    _pointSeason.weekGrid = Projections::instance().TeamBinValues();
    for (int bin = 0; bin < BINS; ++bin)
        _pointSeason.weekSquares[bin] = _pointSeason.weekGrid[bin] * _pointSeason.weekGrid[bin];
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
        _reusesLastRun && _lastPointRun.momentsWeekGrid == weekGrid && std::ssize(lastMoments) == teamCount();
    lastMoments.resize(teamCount());
    for (int team = 0; team < teamCount(); ++team) {
        const Distribution& points = weekPoints[team];
        _pointTotals.weekPoints[team] = &points;
        if (hasLastMoments && !isRecomputed(team)) {
            _pointTotals.means[team] = lastMoments[team].mean;
            _pointTotals.variances[team] = lastMoments[team].variance;
            continue;
        }
        double mean = 0;
        double square = 0;
        for (int bin = 0; bin < BINS; ++bin) {
            mean += points[bin] * weekGrid[bin];
            square += points[bin] * _pointSeason.weekSquares[bin];
        }
        _pointTotals.means[team] += mean;
        _pointTotals.variances[team] += square - mean * mean;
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

void CalculateRegSeasonResults::playGames(int week, bool store) {
    const WeekMatchups& matchups = requiredMatchups(week);
    std::vector<double>& chances = growTo(_homeWins, week);
    if (std::ssize(chances) < std::ssize(matchups))
        chances.resize(matchups.size(), NaN);
    updateHomeWins(week, matchups, chances);
    if (_winBaseline.isFollowed)
        startCountingChangedGames(week, matchups);
    if (week == _decidingWeek)
        keepCountsBeforeDecidingGames(week);

    // `updateHomeWins` has checked that each game's teams are in the league.
    for (int index = 0; index < std::ssize(matchups); ++index) {
        const std::optional<Matchup>& matchup = matchups[index];
        if (!matchup)
            continue;
        const auto [home, away] = *matchup;
        const double homeWins = chances[index];
        if (week == _decidingWeek && _decidingGameOf[home] >= 0)
            _decidingGames[_decidingGameOf[home]].homeWins = homeWins;
        if (_winBaseline.isCounting[home] != 0)
            _wins[home].F8(homeWins);
        if (_winBaseline.isCounting[away] != 0)
            _wins[away].F8(1 - homeWins);
        if (store) {
            const int game = LeagueDetails::gameOfMatchup(index);
            LeagueDetails::instance().setWinProb(home, Week{week}, game, homeWins);
            LeagueDetails::instance().setWinProb(away, Week{week}, game, 1 - homeWins);
        }
    }
    if (_criterion == WinCriterion::Wins && !_winBaseline.isFollowed) {
        keepWinCounts(week);
        growTo(_winBaseline.homeWins, week) = chances;
    }
}

/// A game of two teams that did not change keeps the chance that the last run gave it.
void CalculateRegSeasonResults::updateHomeWins(int week, const WeekMatchups& matchups, std::vector<double>& chances) {
    const std::span<const Distribution> points = Variables::instance().getTeamDists(week);
    for (int index = 0; index < std::ssize(matchups); ++index) {
        const std::optional<Matchup>& matchup = matchups[index];
        if (!matchup)
            continue;
        const auto [home, away] = *matchup;
        if (!holds(_isTeamRecomputed, home) || !holds(_isTeamRecomputed, away))
            throw std::out_of_range("Week " + std::to_string(week) + " plays a team that is not in the league.");
        if (_isTeamRecomputed[home] == 0 && _isTeamRecomputed[away] == 0)
            continue;
        if (std::max(home, away) >= std::ssize(points))
            throw std::out_of_range("Week " + std::to_string(week) + " has no points for every team.");
        chances[index] = F6::run(points[home], points[away]);
    }
}

/// A team's counts through a week follow from the chances of its games through that week alone, game by game. So a
/// team whose games have all had the baseline's chances, to the bit, has the baseline's counts; once one of them has
/// not, it counts on from the baseline's counts through the week before.
void CalculateRegSeasonResults::startCountingChangedGames(int week, const WeekMatchups& matchups) {
    const std::vector<double>& chances = _homeWins[week];
    const std::vector<double>& baseline = _winBaseline.homeWins.at(week);
    const std::vector<WinCounts>& before = _winBaseline.winsThrough.at(week - _firstWeek);
    if (std::ssize(baseline) < std::ssize(matchups) || std::ssize(before) < teamCount())
        throw std::out_of_range("The baseline has no chances of week " + std::to_string(week) + ".");
    const auto startCounting = [&](int team) {
        if (_winBaseline.isCounting[team] == 0) {
            _winBaseline.isCounting[team] = 1;
            _wins[team] = before[team];
        }
    };
    for (int index = 0; index < std::ssize(matchups); ++index) {
        const std::optional<Matchup>& matchup = matchups[index];
        if (matchup && std::bit_cast<std::uint64_t>(chances[index]) != std::bit_cast<std::uint64_t>(baseline[index])) {
            startCounting(matchup->homeTeam);
            startCounting(matchup->awayTeam);
        }
    }
}

/// Keeps the counts through the week as the baseline's.
void CalculateRegSeasonResults::keepWinCounts(int week) {
    std::vector<WinCounts>& kept = growTo(_winBaseline.winsThrough, week - (_firstWeek - 1));
    kept.resize(_wins.size());
    std::ranges::copy(_wins, kept.begin());
}

void CalculateRegSeasonResults::addVictoryPoints(int week, bool store) {
    const Projections& projections = Projections::instance();
    const int row = victoryPointWeekRow(gamesPerTeam(week));
    F9::run(_vpRanks, Variables::instance().getTeamDists(week), false, _weekRanks);

    for (int team = 0; team < teamCount(); ++team) {
        const Distribution points = victoryPointsOf(team, projections.getTopBinValues(row));
        if (store) {
            LeagueDetails& details = LeagueDetails::instance();
            details.setVictoryPointDists(team, Week{week}, points);
            details.setTeamVictoryPoints(team, Week{week},
                                         expectedVictoryPoints(points, projections.getBinValues(row)));
        }
        addToSeason(week, team, points);
    }
}

/// The week's victory points, its wins and the rank of its score taken as independent.
Distribution CalculateRegSeasonResults::victoryPointsOf(int team, const BinTops& tops) const {
    const VictoryPointRules& rules = LeagueConfiguration::instance().victoryPointRules();
    const std::vector<double>& winCounts = _wins[team].probabilities();
    const std::vector<double>& ranks = _weekRanks.at(team);

    Distribution points{};
    for (int wins = 0; wins < std::ssize(winCounts); ++wins) {
        const double winPoints = wins * rules.pointsPerWin;
        double unranked = 1;
        for (int rank = 0; rank < _vpRanks; ++rank) {
            points[binOf(rules.pointsPerRank[rank] + winPoints, tops)] += ranks[rank] * winCounts[wins];
            unranked -= ranks[rank];
        }
        points[binOf(winPoints, tops)] += unranked * winCounts[wins];
    }
    return points;
}

void CalculateRegSeasonResults::addToSeason(int week, int team, const Distribution& distribution) {
    Distribution& season = _regSeasonDistributions[team];
    season = week == 1 ? distribution : F4::meanKeeping(seasonLevel(week), season, distribution);
}

void CalculateRegSeasonResults::publish(bool store) {
    LeagueDetails& details = LeagueDetails::instance();
    Variables& variables = Variables::instance();
    _outcomes.resize(teamCount());
    _outcomesIfWon.resize(teamCount());
    _tieBreaks.resize(teamCount());
    _tieBreakEnds.resize(teamCount());
    // Where wins decide, each run describes both lists afresh, so they are handed over rather than copied.
    const bool isDescribedAfresh = _criterion == WinCriterion::Wins && _firstWeek > 1;
    for (int team = 0; team < teamCount(); ++team) {
        describeOutcomes(team);
        if (_criterion == WinCriterion::Wins && _winBaseline.isCounting[team] == 0) {
            _regSeasonDistributions[team] = _winBaseline.results.at(team);
        } else if (_criterion == WinCriterion::Wins) {
            const WinCounts::Binned binned = _wins[team].compress();
            _regSeasonDistributions[team] = binned.distribution;
            if (store)
                details.setWinBinValues(binned.wins);
        }
        variables.setRegSeasonProb(team, _regSeasonDistributions[team]);
        if (isDescribedAfresh) {
            std::swap(variables.regSeasonOutcomes(team), _outcomes[team]);
            std::swap(variables.regSeasonOutcomesIfWon(team), _outcomesIfWon[team]);
        } else {
            variables.regSeasonOutcomes(team) = _outcomes[team];
            variables.regSeasonOutcomesIfWon(team) = _outcomesIfWon[team];
        }
        if (store)
            details.setWinDistribution(team, _regSeasonDistributions[team]);
    }
    variables.decidingGames() = _decidingGames;
    if (_criterion == WinCriterion::Wins && !_winBaseline.isFollowed)
        _winBaseline.results = _regSeasonDistributions;
    if (store && _criterion == WinCriterion::VictoryPoints)
        details.setVictoryPointBinValues(Projections::instance().getBinValues(fullSeasonRow()));
    if (store && _pointSeason.isUsed) {
        const BinValues& grid = _pointSeason.totalGrids.at(LeagueConfiguration::instance().numRegSeasonWeeks());
        Projections::instance().setBinValues(fullSeasonRow(), grid);
        Projections::instance().setSeasonBinValues(grid);
    }
}

} // namespace tessellor

namespace tessellor {

namespace {

/// Far more than a season's points, so that a win counts for more than any number of them.
constexpr double WIN_STANDING = 1e6;

/// A team's week split by the result of its game: by bin, the chance of scoring so much and losing, and of scoring so
/// much and winning, a tie counting half.
std::array<Distribution, 2> splitByResult(const Distribution& own, const Distribution& theirs) {
    std::array<Distribution, 2> parts{};
    double below = 0;
    for (int bin = 0; bin < BINS; ++bin) {
        const double beats = below + theirs[bin] / 2;
        below += theirs[bin];
        parts[0][bin] = own[bin] * (1 - beats);
        parts[1][bin] = own[bin] * beats;
    }
    return parts;
}

} // namespace

/// A team's season points as the sum of its weeks: what it scored and, for the weeks to come, what it is expected to.
void CalculateRegSeasonResults::noteTieBreak(int team) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const Variables& variables = Variables::instance();
    const BinValues& grid = Projections::instance().TeamBinValues();
    TieBreak points;
    // What the team has scored is added first, and stays as long as the league does.
    const int lastPlayed = lastPlayedWeek();
    if (_reusesLastRun && holds(_scored, team)) {
        points.mean = _scored[team];
    } else {
        for (int week = 1; week <= lastPlayed; ++week)
            points.mean += playedPoints(week, team);
        growTo(_scored, team) = points.mean;
    }
    for (int week = std::max(1, lastPlayed + 1); week <= league.numRegSeasonWeeks(); ++week) {
        if (week == _decidingWeek)
            continue;
        const Distribution& distribution = variables.getTeamDist(week, team);
        double mean = 0;
        double square = 0;
        for (int bin = 0; bin < BINS; ++bin) {
            mean += distribution[bin] * grid[bin];
            square += distribution[bin] * grid[bin] * grid[bin];
        }
        points.mean += mean;
        points.variance += std::max(0.0, square - mean * mean);
    }
    _tieBreaks[team] = points;
    _tieBreakEnds[team] = pointEndsOf(points);
}

/// Where wins decide, every number of wins goes with two ways for the points to end, which hold the mean and variance
/// of the team's season points, so that equal records are settled by points as the seeds are. Where points or victory
/// points decide, the outcomes are the team's totals.
void CalculateRegSeasonResults::describeOutcomes(int team) {
    SeasonOutcomes& outcomes = _outcomes[team];
    // With one week left, a points season ends at the points scored and that week's, as they are; once it is over, at
    // each team's total; in between, at the totals on the grid that they share. Before anything has been played, and
    // where victory points decide, no outcomes are given and the totals are pooled.
    const int lastRegularWeek = LeagueConfiguration::instance().numRegSeasonWeeks();
    if (_criterion == WinCriterion::FantasyPoints && _pointSeason.isUsed && _firstWeek == lastRegularWeek) {
        const bool isKept = _reusesLastRun && !isRecomputed(team) && !outcomes.empty();
        if (!isKept)
            sumPointsToCome(team, outcomes);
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
    if (isRecomputed(team) || !_reusesLastRun)
        noteTieBreak(team);
    SeasonOutcomes& ifWon = _outcomesIfWon[team];
    ifWon.clear();
    if (holds(_decidingGameOf, team) && _decidingGameOf[team] >= 0) {
        const DecidingGame& game = _decidingGames[_decidingGameOf[team]];
        const int opponent = game.home == team ? game.away : game.home;
        if (describeTwoWeeks(team, opponent))
            return;
        const auto [lost, won] = decidingWeekPoints(team, opponent, _tieBreaks[team], MOST_SHARES);
        describeWins(_countsBefore[team], 0, lost, outcomes);
        describeWins(_countsBefore[team], 1, won, ifWon);
        return;
    }
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const int lastWeek = std::max(league.numRegSeasonWeeks(), _firstWeek - 1);
    const std::vector<double>& counts =
        _winBaseline.isCounting[team] != 0
            ? _wins[team].probabilities()
            : _winBaseline.winsThrough.at(lastWeek - (_firstWeek - 1)).at(team).probabilities();
    describeWins(counts, 0, _tieBreakEnds[team], outcomes);
}

/// The ways for the team's season points to end, with those of the deciding week, should it lose its game there and
/// should it win it: a team that wins has mostly scored well. The deciding week counts by the means of `shares` equal
/// shares of its points from the top down, which keeps their skew; the other weeks to come by two points that hold
/// their mean and variance.
std::pair<CalculateRegSeasonResults::PointEnds, CalculateRegSeasonResults::PointEnds>
CalculateRegSeasonResults::decidingWeekPoints(int team, int opponent, const TieBreak& otherWeeks, int shares) const {
    const Variables& variables = Variables::instance();
    const BinValues& grid = Projections::instance().TeamBinValues();
    const std::array<Distribution, 2> parts =
        splitByResult(variables.getTeamDist(_decidingWeek, team), variables.getTeamDist(_decidingWeek, opponent));
    std::array<double, 2> chance{};
    for (int bin = 0; bin < BINS; ++bin) {
        chance[0] += parts[0][bin];
        chance[1] += parts[1][bin];
    }
    const PointEnds others = pointEndsOf(otherWeeks);
    std::array<PointEnds, 2> ends{};
    for (int won = 0; won < 2; ++won) {
        if (!(chance[won] > 0)) {
            ends[won] = others;
            continue;
        }
        // The shares from the top down, each bin's chance split between the shares that it straddles.
        std::array<double, MOST_SHARES> sums{};
        int share = 0;
        double room = chance[won] / shares;
        for (int bin = MAX_BIN; bin >= 0; --bin) {
            double left = parts[won][bin];
            while (left > 0) {
                const double taken = share == shares - 1 ? left : std::min(left, room);
                sums[share] += taken * grid[bin];
                left -= taken;
                room -= taken;
                if (room <= 0 && share < shares - 1) {
                    ++share;
                    room = chance[won] / shares;
                }
            }
        }
        PointEnds& end = ends[won];
        for (int part = 0; part < shares; ++part) {
            const double points = sums[part] / (chance[won] / shares);
            for (int other = 0; other < others.count; ++other)
                end.add(others.points[other] + points, others.chances[other] / shares);
        }
    }
    return {ends[0], ends[1]};
}

/// With two weeks left, a team's first game goes with its points that week too: for each of its results, the counts and
/// the points of the weeks but the last are those given that result. False, with nothing described, where the team
/// does not play exactly one game that week.
bool CalculateRegSeasonResults::describeTwoWeeks(int team, int opponent) {
    const int week = _firstWeek;
    if (week != _decidingWeek - 1 || _winBaseline.winsThrough.empty() || !holds(_homeWins, week))
        return false;
    const WeekMatchups& matchups = requiredMatchups(week);
    int game = -1;
    for (int index = 0; index < std::ssize(matchups); ++index) {
        if (matchups[index] && matchups[index]->involves(team))
            game = game == -1 ? index : -2;
    }
    if (game < 0 || !holds(_homeWins[week], game))
        return false;
    const int rival = matchups[game]->opponentOf(team);
    const double homeWins = _homeWins[week][game];
    const double wins = matchups[game]->homeTeam == team ? homeWins : 1 - homeWins;

    const Variables& variables = Variables::instance();
    const BinValues& grid = Projections::instance().TeamBinValues();
    const Distribution& own = variables.getTeamDist(week, team);
    const std::array<Distribution, 2> parts = splitByResult(own, variables.getTeamDist(week, rival));
    std::array<TieBreak, 2> given{};
    std::array<double, 2> chance{};
    TieBreak plain;
    for (int bin = 0; bin < BINS; ++bin) {
        plain.mean += own[bin] * grid[bin];
        plain.variance += own[bin] * grid[bin] * grid[bin];
        for (int won = 0; won < 2; ++won) {
            chance[won] += parts[won][bin];
            given[won].mean += parts[won][bin] * grid[bin];
            given[won].variance += parts[won][bin] * grid[bin] * grid[bin];
        }
    }
    plain.variance = std::max(0.0, plain.variance - plain.mean * plain.mean);

    const std::vector<double>& counts = _winBaseline.winsThrough.front().at(team).probabilities();
    SeasonOutcomes& outcomes = _outcomes[team];
    SeasonOutcomes& ifWon = _outcomesIfWon[team];
    for (int won = 1; won >= 0; --won) {
        const double result = won == 1 ? wins : 1 - wins;
        if (!(chance[won] > 0) || result == 0)
            continue;
        const double mean = given[won].mean / chance[won];
        TieBreak otherWeeks = _tieBreaks[team];
        otherWeeks.mean += mean - plain.mean;
        otherWeeks.variance =
            std::max(0.0, otherWeeks.variance - plain.variance + given[won].variance / chance[won] - mean * mean);
        _scaledCounts.resize(counts.size());
        for (std::size_t count = 0; count < counts.size(); ++count)
            _scaledCounts[count] = counts[count] * result;
        // With a week still to come before it, the halves of the last week's points: what the week before scores
        // blurs the finer shares, which played seasons find no closer and which would double the ways to place.
        const auto [lost, wonLast] = decidingWeekPoints(team, opponent, otherWeeks, MOST_SHARES / 2);
        describeWins(_scaledCounts, won, lost, outcomes);
        describeWins(_scaledCounts, won + 1, wonLast, ifWon);
    }
    for (SeasonOutcomes* list : {&outcomes, &ifWon}) {
        std::ranges::sort(*list, std::ranges::greater(), &SeasonOutcome::standing);
        // Each standing once.
        std::size_t kept = 0;
        for (std::size_t index = 0; index < list->size(); ++index) {
            if (kept > 0 && (*list)[kept - 1].standing == (*list)[index].standing)
                (*list)[kept - 1].probability += (*list)[index].probability;
            else
                (*list)[kept++] = (*list)[index];
        }
        list->resize(kept);
    }
    return true;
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
        double weekMean = 0;
        double square = 0;
        for (int bin = 0; bin < BINS; ++bin) {
            weekMean += points[bin] * weekGrid[bin];
            square += points[bin] * _pointSeason.weekSquares[bin];
        }
        mean += weekMean;
        variance += std::max(0.0, square - weekMean * weekMean);
        if (week == _firstWeek) {
            total = points;
            grid = weekGrid;
            continue;
        }
        const double spread = DEVIATIONS * std::sqrt(variance);
        const BinValues sumGrid = evenGrid(std::max(grid[0] + weekGrid[0], mean - spread),
                                           std::min(grid[MAX_BIN] + weekGrid[MAX_BIN], mean + spread));
        SumTables::reach(grid, weekGrid, sumGrid, _pointsToCome);
        double current = 0;
        total = F4::run(_pointsToCome, total, points, sumGrid, current);
        shiftToMean(total, sumGrid, mean, current);
        grid = sumGrid;
    }
    keepVariance(total, grid, variance);
    shiftToMean(total, grid, mean);
    outcomes.clear();
    const double scored = holds(_pastTotals, team) ? _pastTotals[team] : 0;
    for (int bin = MAX_BIN; bin >= 0; --bin) {
        const bool isNew = outcomes.empty() || scored + grid[bin] < outcomes.back().standing;
        if (total[bin] != 0 && isNew)
            outcomes.push_back({scored + grid[bin], total[bin]});
        else if (total[bin] != 0)
            outcomes.back().probability += total[bin];
    }
}

/// Every number of wins, and `extraWins` more, with each way for the points to end.
void CalculateRegSeasonResults::describeWins(const std::vector<double>& counts, int extraWins, const PointEnds& points,
                                             SeasonOutcomes& outcomes) {
    const int ends = points.count;
    if (ends > 2) {
        // Only a team with a deciding game has more.
        for (int wins = static_cast<int>(counts.size()) - 1; wins >= 0; --wins) {
            if (counts[wins] == 0)
                continue;
            for (int end = 0; end < ends; ++end)
                outcomes.push_back(
                    {(wins + extraWins) * WIN_STANDING + points.points[end], counts[wins] * points.chances[end]});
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
        const double standing = (wins + extraWins) * WIN_STANDING;
        if (ends == 1) {
            *outcome++ = {standing + points.points[0], count};
        } else {
            *outcome++ = {standing + points.points[0], count * points.chances[0]};
            *outcome++ = {standing + points.points[1], count * points.chances[1]};
        }
    }
    outcomes.resize(static_cast<std::size_t>(outcome - outcomes.data()));
}

/// Where wins decide, the games of the last regular week are played out one by one once no more than two weeks are
/// left, when each of its real teams plays at most one there. Earlier, with many games to go, a team's wins depend
/// little on how any one game of the others goes, and twelve equal teams keep exactly equal chances.
void CalculateRegSeasonResults::findDecidingGames() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    constexpr int MOST_GAMES = 8;
    constexpr int WEEKS_LEFT = 2;
    const int week = league.numRegSeasonWeeks();
    _decidingGames.clear();
    _decidingGameOf.assign(teamCount(), -1);
    _decidingWeek = 0;
    if (_criterion != WinCriterion::Wins || _firstWeek > week || week - _firstWeek >= WEEKS_LEFT ||
        !league.hasMatchupList(week))
        return;
    const int realTeams = league.numOfTeams();
    for (const std::optional<Matchup>& game : league.getMatchups(week)) {
        if (!game || game->homeTeam < 0 || game->awayTeam < 0 || game->homeTeam >= teamCount() ||
            game->awayTeam >= teamCount())
            continue;
        const auto [home, away] = *game;
        if (home >= realTeams || away >= realTeams || home == away || _decidingGameOf[home] >= 0 ||
            _decidingGameOf[away] >= 0 || std::ssize(_decidingGames) == MOST_GAMES) {
            // A team with a second game, or with the league average, or a week of too many: all as independent.
            _decidingGames.clear();
            _decidingGameOf.assign(teamCount(), -1);
            return;
        }
        _decidingGameOf[home] = _decidingGameOf[away] = static_cast<int>(_decidingGames.size());
        _decidingGames.push_back({home, away, NaN});
    }
    if (!_decidingGames.empty())
        _decidingWeek = week;
}

/// The counts through the week before, which each deciding game then moves by its outcome.
void CalculateRegSeasonResults::keepCountsBeforeDecidingGames(int week) {
    _countsBefore.resize(teamCount());
    for (int team = 0; team < teamCount(); ++team) {
        _countsBefore[team] = _winBaseline.isCounting[team] != 0
                                  ? _wins[team].probabilities()
                                  : _winBaseline.winsThrough.at(week - 1 - (_firstWeek - 1)).at(team).probabilities();
    }
}

} // namespace tessellor
