#include "sites/mfl/weekly_results.h"

#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "sites/league_assembly.h"
#include "sites/mfl/league_settings.h"
#include "sites/mfl/player_index.h"

#include <algorithm>
#include <limits>

namespace tessellor::mfl {

namespace {

constexpr double MINUTES_PER_GAME = 60;

bool isAverage(const FranchiseWeek& side) {
    return side.id == "AVG";
}

bool isPlayed(const Game& game) {
    return game.sides.size() >= 2 && game.sides[0].id != "BYE" && game.sides[1].id != "BYE";
}

double resultOf(const FranchiseWeek& side) {
    if (isAverage(side))
        return WeeklyResults::TIE;
    return side.result == "W" ? WeeklyResults::WIN : side.result == "L" ? WeeklyResults::LOSS : WeeklyResults::TIE;
}

bool hasAverageTeam(const LeagueConfiguration& league) {
    return league.numOfTeams() < std::ssize(league.teams());
}

/// Adds the pseudo-team when it is first met.
std::optional<int> teamOf(LeagueConfiguration& league, const FranchiseWeek& side) {
    if (!isAverage(side))
        return findTeam(league, side.id);
    if (!hasAverageTeam(league))
        league.setTeam(league.numOfTeams(), {.name = "League Average", .divisionID = Team::PSEUDO_TEAM_DIVISION});
    return league.numOfTeams();
}

void applyScores(LeagueConfiguration& league, const WeekAnswer& week) {
    double total = 0;
    const auto applyScore = [&](const FranchiseWeek& side) {
        const std::optional<int> teamID = teamOf(league, side);
        if (teamID && !isAverage(side)) {
            league.setWeeklyResultFantasyPoints(week.week, *teamID, side.score);
            total += side.score;
        }
        return teamID;
    };

    for (const Game& game : week.games) {
        for (const FranchiseWeek& side : game.sides) {
            if (const std::optional<int> teamID = applyScore(side))
                league.setWeeklyResultWinLoss(week.week, *teamID, resultOf(side));
        }
        std::ranges::for_each(game.grouped, applyScore);
    }
    if (std::ranges::all_of(week.games, [](const Game& game) { return game.sides.empty() && game.grouped.empty(); }))
        std::ranges::for_each(week.franchises, applyScore);

    if (hasAverageTeam(league) && league.numOfTeams() > 0)
        league.setWeeklyResultFantasyPoints(week.week, league.numOfTeams(), total / league.numOfTeams());
}

WeekMatchups listedMatchups(LeagueConfiguration& league, const WeekAnswer& week) {
    WeekMatchups matchups;
    for (const Game& game : week.games) {
        if (!isPlayed(game))
            continue;
        const std::optional<int> away = teamOf(league, game.sides[0]);
        const std::optional<int> home = teamOf(league, game.sides[1]);
        if (away && home)
            matchups.emplace_back(Matchup{.homeTeam = *home, .awayTeam = *away});
    }
    return matchups;
}

/// The site lists no games for an all-play league, so their results are worked out here as well.
WeekMatchups playAllPairs(LeagueConfiguration& league, const WeekAnswer& week) {
    const int teams = league.numOfTeams();
    std::vector<double> scores(teams, std::numeric_limits<double>::quiet_NaN());
    for (const FranchiseWeek& franchise : week.franchises) {
        if (const std::optional<int> teamID = findTeam(league, franchise.id))
            scores[*teamID] = franchise.score;
    }

    WeekMatchups matchups;
    for (int away = 0; away < teams; ++away) {
        for (int home = away + 1; home < teams; ++home) {
            matchups.emplace_back(Matchup{.homeTeam = home, .awayTeam = away});
            if (scores[away] == 0)
                continue; // Not played yet.
            const double result = LeagueAssembly::gameResult(scores[away], scores[home]);
            league.setWeeklyResultWinLoss(week.week, away, result);
            league.setWeeklyResultWinLoss(week.week, home, WeeklyResults::WIN - result);
        }
    }
    return matchups;
}

LineupInfo lineupEntry(const QString& playerID, const LineupPlayer& listed, bool hasBegun) {
    return {.playerID = playerID,
            .isLocked = hasBegun,
            .isStarter = listed.isStarter,
            .timeRemaining = hasBegun ? 0 : MINUTES_PER_GAME,
            .accuredFantasyPoints = listed.score.value_or(0)};
}

void applyLineup(LeagueConfiguration& league, const FranchiseWeek& franchise, const SeasonContext& context) {
    const std::optional<int> teamID = findTeam(league, franchise.id);
    if (!teamID)
        return;
    int place = 0;
    for (const LineupPlayer& listed : franchise.players) {
        const Player* player = league.getPlayer(context.players.playerID(listed.id));
        if (!player)
            continue;
        LineupInfo entry = lineupEntry(player->playerID, listed, context.teamsPlaying.contains(player->nflTeam));
        entry.isLocked = entry.isLocked && !franchise.isSystemLineup;
        league.setLineup(*teamID, place++, std::move(entry));
    }
}

void applyLineups(LeagueConfiguration& league, const WeekAnswer& week, const SeasonContext& context) {
    for (const Game& game : week.games) {
        if (context.isAllPlay || !isPlayed(game))
            continue;
        for (const FranchiseWeek& side : game.sides)
            applyLineup(league, side, context);
    }
    for (const FranchiseWeek& franchise : week.franchises)
        applyLineup(league, franchise, context);
}

/// The last week of the regular season is not looked at.
bool doTeamsSitOut(const LeagueConfiguration& league) {
    for (int week = 1; week < league.numRegSeasonWeeks() && league.numOfTeams() > 0; ++week) {
        if (2 * std::ssize(league.getMatchups(week)) % league.numOfTeams() != 0)
            return true;
    }
    return false;
}

} // namespace

void applyWeeklyResults(LeagueConfiguration& league, const std::vector<WeekAnswer>& weeks,
                        const SeasonContext& context) {
    for (const WeekAnswer& week : weeks) {
        // Who meets whom in a later playoff week is for the simulator to find out.
        if (week.week < 1 || week.week > std::max(league.numRegSeasonWeeks(), league.nflWeek()))
            continue;
        if (week.week < league.nflWeek())
            applyScores(league, week);
        CommonModules::reorderMatchups(week.week,
                                       context.isAllPlay ? playAllPairs(league, week) : listedMatchups(league, week));
        if (week.week == league.nflWeek())
            applyLineups(league, week, context);
    }

    if (league.regSeasonWinCriteria() == RegSeasonWinCriteria::VICTORY_POINTS && doTeamsSitOut(league))
        league.setRegSeasonWinCriteria(RegSeasonWinCriteria::WINS);
    LeagueAssembly::keepPlayoffsPossible(league);
}

void refreshLineups(LeagueConfiguration& league, const WeekAnswer& week, const PlayerIndex& players) {
    for (const Game& game : week.games) {
        for (const FranchiseWeek& side : game.sides) {
            const std::optional<int> teamID = findTeam(league, side.id);
            if (!teamID || !isPlayed(game))
                continue;
            for (int place = 0; const LineupPlayer& listed : side.players)
                league.setLineup(*teamID, place++,
                                 lineupEntry(players.playerID(listed.id), listed, listed.score.has_value()));
        }
    }
    CommonModules::adjustLineupPlayerIDs();
}

} // namespace tessellor::mfl
