#include "simulator/regular_season.h"

#include "league/results/projections.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "simulator/calculator_store.h"

#include <algorithm>

namespace tessellor {

namespace {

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

/// The ways for the team's season points to end, with those of the deciding week, should it lose its game there and
/// should it win it: a team that wins has mostly scored well. The deciding week counts by the means of `shares` equal
/// shares of its points from the top down, which keeps their skew; the other weeks to come by two points that hold
/// their mean and variance.
std::pair<CalculateRegSeasonResults::PointEnds, CalculateRegSeasonResults::PointEnds>
CalculateRegSeasonResults::decidingWeekPoints(int team, int opponent, const TieBreak& otherWeeks, int shares) const {
    return gamePoints(_deciding.week, team, opponent, otherWeeks, shares);
}

/// The same for the team's game in `week`.
std::pair<CalculateRegSeasonResults::PointEnds, CalculateRegSeasonResults::PointEnds>
CalculateRegSeasonResults::gamePoints(int week, int team, int opponent, const TieBreak& otherWeeks, int shares) const {
    const Variables& variables = Variables::instance();
    const BinValues& grid = Projections::instance().TeamBinValues();
    const std::array<Distribution, 2> parts =
        splitByResult(variables.getTeamDist(week, team), variables.getTeamDist(week, opponent));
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
        std::array<double, SeasonPlan::MOST_SHARES> sums{};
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

/// The game that `team` plays in `week`, where it plays exactly one there and its chance is known; -1 otherwise.
int CalculateRegSeasonResults::onlyGameOf(int team, int week) const {
    const WeekMatchups& matchups = requiredMatchups(week);
    int game = -1;
    for (int index = 0; index < std::ssize(matchups); ++index) {
        if (matchups[index] && matchups[index]->involves(team))
            game = game == -1 ? index : -2;
    }
    return game >= 0 && holds(_homeWins[week], game) ? game : -1;
}

/// With two weeks left, a team's first game goes with its points that week too: for each of its results, the counts and
/// the points of the weeks but the last are those given that result. False, with nothing described, where the team
/// does not play exactly one game that week.
bool CalculateRegSeasonResults::describeTwoWeeks(int team, int opponent) {
    const int week = _firstWeek;
    if (week != _deciding.week - 1 || _winBaseline.winsThrough.empty() || !holds(_homeWins, week))
        return false;
    const WeekMatchups& matchups = requiredMatchups(week);
    const int game = onlyGameOf(team, week);
    if (game < 0)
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
    // By result, the sums over the bins of its part's chance times the points, and times their square.
    for (int bin = 0; bin < BINS; ++bin) {
        for (int won = 0; won < 2; ++won) {
            chance[won] += parts[won][bin];
            given[won].mean += parts[won][bin] * grid[bin];
            given[won].variance += parts[won][bin] * grid[bin] * grid[bin];
        }
    }
    const TieBreak plain = momentsOf(own, grid);

    const std::vector<double>& counts = _winBaseline.winsThrough.front().at(team).probabilities();
    SeasonOutcomes& outcomes = _outcomes.byTeam[team];
    SeasonOutcomes& ifWon = _outcomes.ifWon[team];
    for (int won = 1; won >= 0; --won) {
        const double result = won == 1 ? wins : 1 - wins;
        if (!(chance[won] > 0) || result == 0)
            continue;
        const double mean = given[won].mean / chance[won];
        TieBreak otherWeeks = _tieBreaks.points[team];
        otherWeeks.mean += mean - plain.mean;
        otherWeeks.variance =
            std::max(0.0, otherWeeks.variance - plain.variance + given[won].variance / chance[won] - mean * mean);
        _deciding.scaledCounts.resize(counts.size());
        for (std::size_t count = 0; count < counts.size(); ++count)
            _deciding.scaledCounts[count] = counts[count] * result;
        // With a week still to come before it, the halves of the last week's points: what the week before scores
        // blurs the finer shares, which played seasons find no closer and which would double the ways to place.
        const auto [lost, wonLast] = decidingWeekPoints(team, opponent, otherWeeks, _plan.decidingShares);
        describeWins(_deciding.scaledCounts, tiedWins(team) + won, lost, outcomes);
        describeWins(_deciding.scaledCounts, tiedWins(team) + won + 1, wonLast, ifWon);
    }
    mergeEqualStandings(outcomes);
    mergeEqualStandings(ifWon);
    return true;
}

/// With two weeks left, a team that rests in the last week, where the others' games are played out, ends with its game
/// of the first: its points there go with the result of that game, as a deciding game's do. False, with nothing
/// described, where the team plays in the last week or does not play exactly one game in the first.
bool CalculateRegSeasonResults::describeLastGameBeforeRest(int team) {
    const int week = _firstWeek;
    if (_deciding.week == 0 || week != _deciding.week - 1 || _winBaseline.winsThrough.empty() ||
        !holds(_homeWins, week))
        return false;
    const int game = onlyGameOf(team, week);
    if (game < 0)
        return false;
    const Matchup& matchup = *requiredMatchups(week)[game];
    const int rival = matchup.opponentOf(team);
    if (rival == team)
        return false;
    for (const std::optional<Matchup>& last : requiredMatchups(_deciding.week)) {
        if (last && last->involves(team))
            return false;
    }
    const double wins = matchup.homeTeam == team ? _homeWins[week][game] : 1 - _homeWins[week][game];
    TieBreak otherWeeks = _tieBreaks.points[team];
    const TieBreak own =
        momentsOf(Variables::instance().getTeamDist(week, team), Projections::instance().TeamBinValues());
    otherWeeks.mean -= own.mean;
    otherWeeks.variance = std::max(0.0, otherWeeks.variance - own.variance);
    const auto [lost, won] = gamePoints(week, team, rival, otherWeeks, _plan.decidingShares);
    const std::vector<double>& counts = _winBaseline.winsThrough.front().at(team).probabilities();
    SeasonOutcomes& outcomes = _outcomes.byTeam[team];
    for (int result = 1; result >= 0; --result) {
        const double chance = result == 1 ? wins : 1 - wins;
        if (chance == 0)
            continue;
        _deciding.scaledCounts.resize(counts.size());
        for (std::size_t count = 0; count < counts.size(); ++count)
            _deciding.scaledCounts[count] = counts[count] * chance;
        describeWins(_deciding.scaledCounts, tiedWins(team) + result, result == 1 ? won : lost, outcomes);
    }
    mergeEqualStandings(outcomes);
    return true;
}

/// Where the plan plays the last regular week out, its games are played one by one where each of its real teams plays
/// at most one there and no more than `SeasonPlan::MOST_DECIDING_GAMES` are played: a victory-point team's total then
/// goes with the points that each result of its game brings.
void CalculateRegSeasonResults::findDecidingGames() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const int week = league.numRegSeasonWeeks();
    _deciding.games.clear();
    _deciding.gameOf.assign(teamCount(), -1);
    _deciding.week = 0;
    if (!_plan.playsLastWeekOut || !league.hasMatchupList(week))
        return;
    const int realTeams = league.numOfTeams();
    const std::vector<Team>& teams = league.teams();
    const bool hasDivisions = league.divisionNames().size() > 1;
    std::vector<char>& isSeen = _deciding.isSeen;
    isSeen.assign(teamCount(), 0);
    int seenGames = 0;
    for (const std::optional<Matchup>& game : league.getMatchups(week)) {
        if (!game || game->homeTeam < 0 || game->awayTeam < 0 || game->homeTeam >= teamCount() ||
            game->awayTeam >= teamCount())
            continue;
        const auto [home, away] = *game;
        if (home >= realTeams || away >= realTeams || home == away || isSeen[home] != 0 || isSeen[away] != 0 ||
            seenGames == SeasonPlan::MOST_DECIDING_GAMES) {
            // A team with a second game, or with the league average, or a week of too many: all as independent.
            _deciding.games.clear();
            _deciding.gameOf.assign(teamCount(), -1);
            return;
        }
        isSeen[home] = isSeen[away] = 1;
        ++seenGames;
        // A game between divisions, where the plan leaves those out, counts as independent.
        if (!_plan.playsAcrossDivisions && hasDivisions && teams[home].divisionID != teams[away].divisionID)
            continue;
        _deciding.gameOf[home] = _deciding.gameOf[away] = static_cast<int>(_deciding.games.size());
        _deciding.games.push_back({home, away, NaN});
    }
    if (!_deciding.games.empty())
        _deciding.week = week;
}

/// The counts through the week before, which each deciding game then moves by its outcome.
void CalculateRegSeasonResults::keepCountsBeforeDecidingGames(int week) {
    _deciding.countsBefore.resize(teamCount());
    for (int team = 0; team < teamCount(); ++team) {
        _deciding.countsBefore[team] =
            _winBaseline.isCounting[team] != 0
                ? _wins[team].probabilities()
                : _winBaseline.winsThrough.at(week - 1 - (_firstWeek - 1)).at(team).probabilities();
    }
}

} // namespace tessellor
