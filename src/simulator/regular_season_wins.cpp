#include "simulator/regular_season.h"

#include "league/results/league_details.h"
#include "league/results/projections.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "simulator/bin_grids.h"
#include "simulator/calculator_store.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tessellor {

namespace {

/// A week's victory points come in whole numbers that mostly lie above their bin's value, so the inner bins count a
/// quarter step more.
double expectedVictoryPoints(const Distribution& distribution, const BinValues& values) {
    const double innerBins = 1 - distribution[0] - distribution[MAX_BIN];
    return F10(distribution, values) + innerBins * values[1] / 4;
}

} // namespace

void CalculateRegSeasonResults::playGames(int week, bool store) {
    const WeekMatchups& matchups = requiredMatchups(week);
    std::vector<double>& chances = growTo(_homeWins, week);
    if (std::ssize(chances) < std::ssize(matchups))
        chances.resize(matchups.size(), NaN);
    updateHomeWins(week, matchups, chances);
    if (_winBaseline.isFollowed)
        startCountingChangedGames(week, matchups);
    if (week == _deciding.week)
        keepCountsBeforeDecidingGames(week);

    // `updateHomeWins` has checked that each game's teams are in the league.
    for (int index = 0; index < std::ssize(matchups); ++index) {
        const std::optional<Matchup>& matchup = matchups[index];
        if (!matchup)
            continue;
        const auto [home, away] = *matchup;
        const double homeWins = chances[index];
        if (week == _deciding.week && _deciding.gameOf[home] >= 0)
            _deciding.games[_deciding.gameOf[home]].homeWins = homeWins;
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
        if (!holds(_changes.isRecomputed, home) || !holds(_changes.isRecomputed, away))
            throw std::out_of_range("Week " + std::to_string(week) + " plays a team that is not in the league.");
        if (_changes.isRecomputed[home] == 0 && _changes.isRecomputed[away] == 0)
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

    // A team's last game, played out one by one, goes with the victory points that each of its results brings.
    static const std::vector<double> LOST{1};
    static const std::vector<double> WON{0, 1};
    for (int team = 0; team < teamCount(); ++team) {
        describeVictoryPointWeek(team, _wins[team].probabilities());
        Distribution points{};
        for (const SeasonOutcome& value : _victoryPoints.week)
            points[binOf(value.standing, projections.getTopBinValues(row))] += value.probability;
        if (store) {
            LeagueDetails& details = LeagueDetails::instance();
            details.setVictoryPointDists(team, Week{week}, points);
            details.setTeamVictoryPoints(team, Week{week},
                                         expectedVictoryPoints(points, projections.getBinValues(row)));
        }
        addToSeason(week, team, points);
        SeasonOutcomes& toCome = _victoryPoints.toCome.at(team);
        if (week != _deciding.week || !holds(_deciding.gameOf, team) || _deciding.gameOf[team] < 0) {
            addExactVictoryPoints(toCome);
            continue;
        }
        SeasonOutcomes& ifWon = _victoryPoints.toComeIfWon.at(team);
        ifWon.assign(toCome.begin(), toCome.end());
        describeVictoryPointWeek(team, LOST);
        addExactVictoryPoints(toCome);
        describeVictoryPointWeek(team, WON);
        addExactVictoryPoints(ifWon);
    }
}

/// The week's victory points, its wins and the rank of its score taken as independent, as they come: each value once.
void CalculateRegSeasonResults::describeVictoryPointWeek(int team, const std::vector<double>& winCounts) {
    const VictoryPointRules& rules = LeagueConfiguration::instance().victoryPointRules();
    const std::vector<double>& ranks = _weekRanks.at(team);
    SeasonOutcomes& week = _victoryPoints.week;
    week.clear();
    for (int wins = 0; wins < std::ssize(winCounts); ++wins) {
        const double winPoints = wins * rules.pointsPerWin;
        double unranked = 1;
        for (int rank = 0; rank < _vpRanks; ++rank) {
            week.push_back({victoryPointsForRank(rules, rank) + winPoints, ranks[rank] * winCounts[wins]});
            unranked -= ranks[rank];
        }
        week.push_back({winPoints, unranked * winCounts[wins]});
    }
    mergeEqualStandings(week);
}

/// The week's victory points, unrounded, added to those that the team has to come: the standings compare them as they
/// are, so that a team that cannot catch up shows exactly 0, and a team whose rounded season is narrower than its own
/// still shows the seasons in which it is caught. Victory points come in few values, and the sums of a season's weeks
/// mostly meet again; beyond `MOST_VALUES` of them, neighbours are merged at their mean.
void CalculateRegSeasonResults::addExactVictoryPoints(SeasonOutcomes& toCome) {
    SeasonOutcomes& sums = _victoryPoints.sums;
    sums.clear();
    for (const SeasonOutcome& before : toCome) {
        for (const SeasonOutcome& added : _victoryPoints.week)
            sums.push_back({before.standing + added.standing, before.probability * added.probability});
    }
    mergeEqualStandings(sums);
    while (sums.size() > VictoryPointsToCome::MOST_VALUES) {
        std::size_t kept = 0;
        for (std::size_t index = 0; index < sums.size(); index += 2) {
            SeasonOutcome merged = sums[index];
            if (index + 1 < sums.size()) {
                const SeasonOutcome& next = sums[index + 1];
                const double chance = merged.probability + next.probability;
                if (chance > 0)
                    merged.standing =
                        (merged.standing * merged.probability + next.standing * next.probability) / chance;
                merged.probability = chance;
            }
            sums[kept++] = merged;
        }
        sums.resize(kept);
    }
    toCome.assign(sums.begin(), sums.end());
}

} // namespace tessellor
