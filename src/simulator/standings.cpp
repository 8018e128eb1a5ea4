/*
 * Turns the league's schedule, results and settings into the figures that decide the standings,
 * and ranks the teams by them. Nothing is cached here: each call reads the `LeagueConfiguration`
 * and `LeagueDetails` singletons again, so a seeding reflects the totals stored at that moment.
 * Results that are NaN count as 0 throughout.
 */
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

// A NaN would also break the sort in `sortBySeed`, since it compares false with everything.
double orZero(double value) {
    return std::isnan(value) ? 0 : value;
}

// Empty entries of the week's list are skipped.
int countGames(const WeekMatchups& matchups, int team) {
    const auto isOwn = [team](const std::optional<Matchup>& game) { return game && game->involves(team); };
    return static_cast<int>(std::ranges::count_if(matchups, isOwn));
}

} // namespace

WinCriterion winCriterion() {
    const QString& criterion = LeagueConfiguration::instance().regSeasonWinCriteria();
    // Any setting other than these two falls back to wins.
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
    // Starting from 1 keeps the result at 1 even when the list holds no game of a real team.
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
    // A listed rank whose value is NaN earns 0 too.
    return holds(rules.pointsPerRank, rank) ? orZero(rules.pointsPerRank[rank]) : 0;
}

void sortBySeed(std::vector<Standing>& standings) {
    sortBySeed(standings, winCriterion());
}

void sortBySeed(std::vector<Standing>& standings, WinCriterion criterion) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const LeagueDetails& details = LeagueDetails::instance();
    // Clearing keeps the capacity, which is what lets a repeated call reuse the memory.
    standings.clear();
    for (int team = 0; team < league.numOfTeams(); ++team) {
        standings.push_back({team, orZero(details.getTotalVictoryPoints(team)), orZero(details.getTotalWins(team)),
                             orZero(details.getTotalFantasyPoints(team))});
    }

    // What decides the standings first, then wins where they are not that, then points.
    std::ranges::sort(standings, std::ranges::greater(), [criterion](const Standing& standing) {
        const double first = criterion == WinCriterion::VictoryPoints ? standing.victoryPoints
                             : criterion == WinCriterion::Wins        ? standing.wins
                                                                      : standing.fantasyPoints;
        // With points as the criterion, all teams tie here, so wins have no say.
        const double wins = criterion == WinCriterion::FantasyPoints ? 0 : standing.wins;
        // The order is descending, so the negated ID puts the lower ID first among equals. No two
        // keys are equal, which makes the result the same on every run although the sort is not
        // stable.
        return std::tuple(first, wins, standing.fantasyPoints, -standing.team);
    });
    // The leader of each division, the first of it met, moves up behind the leaders before it; the order holds else.
    // Where all teams share one division, nothing moves.
    int leaders = 0;
    for (int index = 0; index < std::ssize(standings); ++index) {
        const int division = league.teams()[standings[index].team].divisionID;
        const auto isOfDivision = [&](const Standing& earlier) {
            return league.teams()[earlier.team].divisionID == division;
        };
        if (std::none_of(standings.begin(), standings.begin() + index, isOfDivision)) {
            // With teams sorted as A1, A2, B1, B2 in divisions A and B, B1 at index 2 is rotated
            // to place 1, giving A1, B1, A2, B2. The rotation only reorders entries up to `index`,
            // so the search for earlier teams of a division stays right.
            std::rotate(standings.begin() + leaders, standings.begin() + index, standings.begin() + index + 1);
            ++leaders;
        }
    }
}

} // namespace tessellor
