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

} // namespace

void CalculateRegSeasonResults::run(bool storeToLeagueDetails) {
    _changes.hasRun = false;
    noteChangedTeams();
    if (!_changes.reusesLastRun)
        _winBaseline.isTaken = false;
    _winBaseline.isFollowed = _changes.reusesLastRun && _winBaseline.isTaken;
    past();
    projected(storeToLeagueDetails);
    playoffs();
    Variables::instance().forgetTeamChanges();
    _winBaseline.isTaken = _winBaseline.isTaken || (!_changes.reusesLastRun && _criterion == WinCriterion::Wins);
    _changes.hasRun = true;
}

void CalculateRegSeasonResults::rerunForChangedTeams() {
    const bool isSameLeague = _changes.hasRun && _criterion == winCriterion() && _firstWeek == adviceWeek() &&
                              teamCount() == std::ssize(LeagueConfiguration::instance().teams());
    _changes.reusesLastRun = isSameLeague;
    run(false);
    _changes.reusesLastRun = false;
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
    // Only a points season under way adds up its totals on grids; whatever came before, none is in use yet.
    _pointSeason.isUsed = false;
    if (_criterion == WinCriterion::Wins) {
        if (!_winBaseline.isFollowed) {
            countPastWins();
            keepWinCounts(_firstWeek - 1);
        }
        return;
    }
    _pointSeason.areGridsAsBefore = true;
    if (_criterion == WinCriterion::VictoryPoints) {
        sumPastVictoryPoints();
        placePastTotals();
        // Nothing to come yet, for certain; the lists keep their memory from one run to the next.
        _victoryPoints.toCome.resize(teams);
        _victoryPoints.toComeIfWon.resize(teams);
        for (SeasonOutcomes& toCome : _victoryPoints.toCome)
            toCome.assign(1, {.standing = 0, .probability = 1});
        startVictoryPointGrids();
        return;
    }
    sumPastPoints();
    if (_firstWeek > LeagueConfiguration::instance().numRegSeasonWeeks())
        placePastTotals();
    else
        startPointSeason();
}

void CalculateRegSeasonResults::projected(bool storeToLeagueDetails) {
    _plan = SeasonPlan::ofLeague(_criterion, _firstWeek);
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
    endPointSeason();
    noteRivalGames();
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
            if (teams > 1 && !_changes.teams.empty())
                throw std::out_of_range("A playoff week has no points for team " + std::to_string(points.size()) + ".");
            continue;
        }
        // A team that did not change has the scores of the last run, and so what beats them. Those of a week are
        // worked out for every team the first time it is projected, and then for each team that changed.
        const bool hasBeaten = _changes.reusesLastRun && std::ssize(beaten.byTeam) == teams;
        beaten.byTeam.resize(teams);
        for (int team = 0; team < teams; ++team) {
            if (!hasBeaten || isRecomputed(team))
                beaten.byTeam[team] = F6::beaten(points[team]);
        }
        // A pair of which neither team changed keeps its chance from the last run, which `Variables` holds. The chance
        // is always worked out for the lower team ID against the higher.
        for (const int a : _changes.teams) {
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
    for (const int a : _changes.teams) {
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
    _changes.isRecomputed.resize(LeagueConfiguration::instance().teams().size());
    _changes.teams.clear();
    for (int team = 0; team < std::ssize(_changes.isRecomputed); ++team) {
        _changes.isRecomputed[team] = !_changes.reusesLastRun || variables.hasTeamChanged(team) ? 1 : 0;
        if (_changes.isRecomputed[team] != 0)
            _changes.teams.push_back(team);
    }
}

int CalculateRegSeasonResults::lastPlayedWeek() const {
    return std::min(_firstWeek - 1, LeagueConfiguration::instance().numRegSeasonWeeks());
}

void CalculateRegSeasonResults::countPastWins() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    std::ranges::for_each(_wins, &WinCounts::reset);
    for (int week = 1; week <= lastPlayedWeek(); ++week) {
        // Any team's results will do: where the league has an odd number of teams, one of them rests each week.
        bool siteGaveResults = false;
        for (int team = 0; team < teamCount() && !siteGaveResults; ++team)
            siteGaveResults = league.hasWeeklyResult(week, team) && !league.getWeeklyResult(week, team).winLoss.empty();
        // A tie is half a win for each team; a result that is not known, an even chance of a whole one.
        if (siteGaveResults) {
            for (int team = 0; team < teamCount(); ++team) {
                for (const double result : league.getWeeklyResult(week, team).winLoss) {
                    if (result == WeeklyResults::TIE)
                        _wins[team].tie();
                    else
                        _wins[team].F8(result == WeeklyResults::WIN || result == WeeklyResults::LOSS ? result : 0.5);
                }
            }
            continue;
        }
        const auto isKnown = [&](int team) {
            return league.hasWeeklyResult(week, team) && !std::isnan(league.getWeeklyResult(week, team).fantasyPoints);
        };
        for (const std::optional<Matchup>& game : league.getMatchups(week)) {
            if (!game)
                continue;
            const auto [homeTeam, awayTeam] = *game;
            const double home = winProbability(playedPoints(week, homeTeam), playedPoints(week, awayTeam));
            if (home == 0.5 && isKnown(homeTeam) && isKnown(awayTeam)) {
                _wins.at(homeTeam).tie();
                _wins.at(awayTeam).tie();
                continue;
            }
            _wins.at(homeTeam).F8(home);
            _wins.at(awayTeam).F8(1 - home);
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

    _victoryPoints.pastWins.assign(teamCount(), 0);
    for (int week = 1; week < _firstWeek; ++week) {
        for (int team = 0; team < teamCount(); ++team) {
            double points = 0;
            if (week <= league.numRegSeasonWeeks()) {
                const double wins = league.getWeeklyResult(week, team).wins();
                points = victoryPointsForRank(rules, weeklyRank(week, team)) + rules.pointsPerWin * wins;
                _victoryPoints.pastWins[team] += wins;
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

void CalculateRegSeasonResults::addToSeason(int week, int team, const Distribution& distribution) {
    Distribution& season = _regSeasonDistributions[team];
    season = week == 1 ? distribution : F4::meanKeeping(seasonLevel(week), season, distribution);
}

void CalculateRegSeasonResults::publish(bool store) {
    LeagueDetails& details = LeagueDetails::instance();
    Variables& variables = Variables::instance();
    _outcomes.byTeam.resize(teamCount());
    _outcomes.ifWon.resize(teamCount());
    _tieBreaks.points.resize(teamCount());
    _tieBreaks.ends.resize(teamCount());
    // Where wins decide, each run describes both lists afresh, so they are handed over rather than copied.
    const bool isDescribedAfresh = _criterion == WinCriterion::Wins && _firstWeek > 1;
    // Every team's wins on one grid, that of the team with the most games, which a what-if takes from its baseline.
    if (_criterion == WinCriterion::Wins && !_winBaseline.isFollowed) {
        _winBaseline.entries = 0;
        for (const WinCounts& counts : _wins)
            _winBaseline.entries = std::max(_winBaseline.entries, counts.entries());
    }
    noteSharedTotals();
    for (int team = 0; team < teamCount(); ++team) {
        describeOutcomes(team);
        if (_criterion == WinCriterion::Wins && _winBaseline.isCounting[team] == 0) {
            _regSeasonDistributions[team] = _winBaseline.results.at(team);
        } else if (_criterion == WinCriterion::Wins) {
            BinValues wins{};
            _regSeasonDistributions[team] = _wins[team].compress(_winBaseline.entries, store ? &wins : nullptr);
            if (store)
                details.setWinBinValues(wins);
        }
        variables.setRegSeasonProb(team, _regSeasonDistributions[team]);
        if (isDescribedAfresh) {
            std::swap(variables.regSeasonOutcomes(team), _outcomes.byTeam[team]);
            std::swap(variables.regSeasonOutcomesIfWon(team), _outcomes.ifWon[team]);
        } else {
            variables.regSeasonOutcomes(team) = _outcomes.byTeam[team];
            variables.regSeasonOutcomesIfWon(team) = _outcomes.ifWon[team];
        }
        if (store)
            details.setWinDistribution(team, _regSeasonDistributions[team]);
    }
    variables.decidingGames() = _deciding.games;
    variables.setRivalGames(_rivalGames);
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
