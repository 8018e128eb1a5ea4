/*
 * Writes the site's weeks into the league: points and results for past weeks, and matchups.
 * `applyScores` gives each week to a `WeekReader`. If total points decide the league, a regular
 * week stores points alone; any other week stores the results of its games and then its matchups.
 * The weeks must come in order of time, because those from the first playoff week on are told
 * apart by their place in the list.
 */
#include "sites/rtfs/scores.h"

#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "sites/rtfs/site_index.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace tessellor::rtfs {

namespace {

double awayResult(const Game& game) {
    // A winner named by the site overrides the scores. Otherwise the tie-break matters only at
    // equal scores: 100 with 5 beats 100 with 3.
    if (!game.winnerID.isEmpty())
        return game.winnerID == game.away.teamID ? WeeklyResults::WIN : WeeklyResults::LOSS;
    const auto away = std::tie(game.away.score, game.away.tieBreak);
    const auto home = std::tie(game.home.score, game.home.tieBreak);
    if (away == home)
        return WeeklyResults::TIE;
    return away > home ? WeeklyResults::WIN : WeeklyResults::LOSS;
}

/// Writes one week into the league set-up.
struct WeekReader {
    LeagueConfiguration& league;
    const SiteIndex& index;
    const ScoresWeek& week;

    bool isPast() const { return week.week < league.nflWeek(); }
    bool isRegular() const { return week.week <= league.numRegSeasonWeeks(); }

    // Does nothing for the current week and later ones. Without a `result` only the points are
    // stored, as for a game that is not final.
    void storeSide(const GameSide& side, std::optional<double> result = {}) const {
        const std::optional<int> teamID = index.rtfsToTeamId(side.teamID);
        if (!isPast() || !teamID || side.isLeagueAverage)
            return;
        league.setWeeklyResultFantasyPoints(week.week, *teamID, side.score);
        if (result)
            league.setWeeklyResultWinLoss(week.week, *teamID, *result);
    }

    void storeResults() const {
        for (const Game& game : week.games) {
            const double result = awayResult(game);
            storeSide(game.away, game.isFinal ? std::optional(result) : std::nullopt);
            // The two sides share one win, which needs a loss to be 0 and a tie to be half a win.
            storeSide(game.home, game.isFinal ? std::optional(WeeklyResults::WIN - result) : std::nullopt);
        }
    }

    /// In the playoffs only a team's first game counts.
    WeekMatchups matchups() const {
        WeekMatchups taken;
        std::set<int> playing;
        for (const Game& game : week.games) {
            const std::optional<int> away = index.rtfsToTeamId(game.away.teamID);
            const std::optional<int> home = index.rtfsToTeamId(game.home.teamID);
            if (!away || !home || away == home)
                continue;
            // In other weeks a team may appear in several games, and all of them are kept.
            if (week.isPlayoffWeek && (playing.contains(*away) || playing.contains(*home)))
                continue;
            taken.emplace_back(Matchup{.homeTeam = *home, .awayTeam = *away});
            playing.insert({*away, *home});
        }
        return taken;
    }

    /// A regular week that the site has yet to schedule gets games of our own, where the teams can be paired.
    void storeMatchups(WeekMatchups games) const {
        const int teams = league.numOfTeams();
        // With 12 teams, fewer than 6 games count as not scheduled, and 0 against 1, 2 against 3
        // and so on are added to those given. An odd number of teams cannot be paired, so the
        // league changes to total points, which `applyScores` sees at the next week.
        if (isRegular() && std::ssize(games) < teams / 2) {
            if (teams % 2 != 0)
                league.setRegSeasonWinCriteria(RegSeasonWinCriteria::FANTASY_POINTS);
            for (int away = 0; teams % 2 == 0 && away < teams; away += 2)
                games.emplace_back(Matchup{.homeTeam = away + 1, .awayTeam = away});
        }
        CommonModules::reorderMatchups(week.week, games);
    }
};

} // namespace

void applyScores(LeagueConfiguration& league, const std::vector<ScoresWeek>& weeks, const SiteIndex& index) {
    // Until the week before the playoffs, the site's bracket is only a forecast.
    const auto playoffs = std::ranges::find(weeks, true, &ScoresWeek::isPlayoffWeek);
    // If the playoffs start in week 15, the bracket counts from week 14 on. Without a playoff
    // week, `playoffs` is the end and every week keeps its games.
    const bool isBracketKnown = playoffs == weeks.end() || playoffs->week <= league.nflWeek() + 1;

    for (auto week = weeks.begin(); week != weeks.end(); ++week) {
        const WeekReader reader{league, index, *week};
        if (reader.isRegular() && league.regSeasonWinCriteria() == RegSeasonWinCriteria::FANTASY_POINTS) {
            for (const GameSide& score : week->scores)
                reader.storeSide(score);
        } else {
            reader.storeResults();
            // A bracket that is not yet known is passed on as an empty list of games.
            reader.storeMatchups(week < playoffs || isBracketKnown ? reader.matchups() : WeekMatchups());
        }
    }
}

} // namespace tessellor::rtfs
