#include "simulator/standings.h"

#include "league/results/league_details.h"
#include "league/setup/league_configuration.h"
#include "simulator/indexing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>

namespace tessellor {

namespace {

double orZero(double value) {
    return std::isnan(value) ? 0 : value;
}

int countGames(const WeekMatchups& matchups, int team) {
    return static_cast<int>(std::ranges::count_if(matchups, [team](const std::optional<Matchup>& game) {
        return game && (game->homeTeam == team || game->awayTeam == team);
    }));
}

} // namespace

WinCriterion winCriterion() {
    const QString& criterion = LeagueConfiguration::instance().regSeasonWinCriteria();
    if (criterion == RegSeasonWinCriteria::FANTASY_POINTS)
        return WinCriterion::FantasyPoints;
    return criterion == RegSeasonWinCriteria::VICTORY_POINTS ? WinCriterion::VictoryPoints : WinCriterion::Wins;
}

int adviceWeek() {
    return std::max(1, LeagueConfiguration::instance().nflWeek());
}

const WeekMatchups& requiredMatchups(int week) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    if (!league.hasMatchupList(week))
        throw std::runtime_error("Week " + std::to_string(week) + " has no matchups.");
    return league.getMatchups(week);
}

int gamesPerTeam(int week) {
    const WeekMatchups& matchups = requiredMatchups(week);
    int most = 1;
    for (int team = 0; team < LeagueConfiguration::instance().numOfTeams(); ++team)
        most = std::max(most, countGames(matchups, team));
    return most;
}

bool hasGame(int week, int team) {
    return countGames(LeagueConfiguration::instance().getMatchups(week), team) > 0;
}

double playedPoints(int week, int team) {
    return orZero(LeagueConfiguration::instance().getWeeklyResult(week, team).fantasyPoints);
}

double victoryPointsForRank(const VictoryPointRules& rules, int rank) {
    return holds(rules.pointsPerRank, rank) ? orZero(rules.pointsPerRank[rank]) : 0;
}

std::vector<int> sortBySeed() {
    const LeagueDetails& details = LeagueDetails::instance();
    std::vector<int> teams(LeagueConfiguration::instance().numOfTeams());
    std::iota(teams.begin(), teams.end(), 0);

    std::vector<std::array<double, 3>> totals;
    totals.reserve(teams.size());
    for (const int team : teams) {
        totals.push_back({orZero(details.getTotalVictoryPoints(team)), orZero(details.getTotalWins(team)),
                          orZero(details.getTotalFantasyPoints(team))});
    }
    std::ranges::stable_sort(teams, [&](int a, int b) { return totals[a] > totals[b]; });
    return teams;
}

} // namespace tessellor
