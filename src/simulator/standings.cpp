#include "simulator/standings.h"

#include "league/results/league_details.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>

namespace tessellor {

namespace {

double orZero(double value) {
    return std::isnan(value) ? 0 : value;
}

int countGames(const WeekMatchups& matchups, int team) {
    const auto isOwn = [team](const std::optional<Matchup>& game) { return game && game->involves(team); };
    return static_cast<int>(std::ranges::count_if(matchups, isOwn));
}

} // namespace

WinCriterion winCriterion() {
    const QString& criterion = LeagueConfiguration::instance().regSeasonWinCriteria();
    if (criterion == RegSeasonWinCriteria::FANTASY_POINTS)
        return WinCriterion::FantasyPoints;
    return criterion == RegSeasonWinCriteria::VICTORY_POINTS ? WinCriterion::VictoryPoints : WinCriterion::Wins;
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

std::optional<int> firstOpponent(int week, int team) {
    for (const std::optional<Matchup>& game : LeagueConfiguration::instance().getMatchups(week)) {
        if (game && game->involves(team))
            return game->opponentOf(team);
    }
    return std::nullopt;
}

bool hasGame(int week, int team) {
    return firstOpponent(week, team).has_value();
}

double playedPoints(int week, int team) {
    return orZero(LeagueConfiguration::instance().getWeeklyResult(week, team).fantasyPoints);
}

double victoryPointsForRank(const VictoryPointRules& rules, int rank) {
    return holds(rules.pointsPerRank, rank) ? orZero(rules.pointsPerRank[rank]) : 0;
}

void sortBySeed(std::vector<Standing>& standings) {
    const LeagueDetails& details = LeagueDetails::instance();
    standings.clear();
    for (int team = 0; team < LeagueConfiguration::instance().numOfTeams(); ++team) {
        standings.push_back({team, orZero(details.getTotalVictoryPoints(team)), orZero(details.getTotalWins(team)),
                             orZero(details.getTotalFantasyPoints(team))});
    }
    std::ranges::sort(standings, std::ranges::greater(), [](const Standing& standing) {
        return std::tuple(standing.victoryPoints, standing.wins, standing.fantasyPoints, -standing.team);
    });
}

} // namespace tessellor
