#include "simulator/regular_season.h"

#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "simulator/calculator_store.h"

#include <algorithm>
#include <ranges>

namespace tessellor {

namespace {

/// Given a team's counts of wins, nonzero from `lowest` to `highest`, adds to `shifts`, by number of wins, the chance
/// that it won one of the games that make them up, which it wins with `chance`, less that chance. The counts of the
/// other games are those with the game taken out again, from the end where that divides by the larger of the game's
/// two chances, so that no error grows; outside the counts' range they are 0, and a count of 0 moves nothing.
void addChancesGivenWins(const std::vector<double>& counts, int lowest, int highest, double chance,
                         std::vector<double>& others, double* shifts) {
    const int games = static_cast<int>(counts.size()) - 1;
    if (games < 1 || chance <= 0 || chance >= 1 || lowest > highest)
        return;
    others.resize(games);
    const double loses = 1 - chance;
    // Outside the counts' range, less one, the other games' counts come out as 0: they are neither written nor read.
    if (chance <= 0.5) {
        double before = 0;
        for (int wins = lowest; wins < games && wins <= highest; ++wins) {
            before = std::max(0.0, (counts[wins] - before * chance) / loses);
            others[wins] = before;
        }
    } else {
        double above = 0;
        for (int wins = highest; wins > 0 && wins >= lowest; --wins) {
            above = std::max(0.0, (counts[wins] - above * loses) / chance);
            others[wins - 1] = above;
        }
    }
    for (int wins = lowest; wins <= highest; ++wins) {
        if (!(counts[wins] > 0))
            continue;
        const bool hasOthers = wins > 0 && (chance <= 0.5 ? wins - 1 >= lowest : wins - 1 < highest);
        const double won = hasOthers ? others[wins - 1] * chance : 0;
        shifts[wins] += std::clamp(won / counts[wins], 0.0, 1.0) - chance;
    }
}

} // namespace

/// Where wins decide, a team's games still to come are another team's too: when the team ends with many wins, it has
/// mostly won them, and those it played have lost. For each rival, by the team's number of wins, the games against it
/// that the team won beyond what their chances give, which the standings take off the rival's season.

void CalculateRegSeasonResults::noteRivalGames() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const int realTeams = std::min(league.numOfTeams(), teamCount());
    const int lastWeek = league.numRegSeasonWeeks();
    const bool isConditioned = _plan.couplesRivals;
    const std::vector<Team>& teams = league.teams();
    const bool areOnlyMates = _plan.couplesOnlyMates;
    _rivalGames.resize(teamCount());
    const auto clear = [](RivalGames& games) {
        games.rivals.clear();
        games.shifts.clear();
        games.counts = 0;
        games.extraWins = 0;
    };
    if (!isConditioned) {
        std::ranges::for_each(_rivalGames, clear);
        return;
    }
    // Each team's games still to come, found in one pass over the weeks; and whether it and all it plays are as they
    // were, as `arePlayedAsBefore` has it.
    RivalScratch& scratch = _rivalScratch;
    scratch.gamesOf.resize(teamCount());
    for (std::vector<RivalScratch::Game>& games : scratch.gamesOf)
        games.clear();
    scratch.isAsBefore.assign(teamCount(), _changes.reusesLastRun ? 1 : 0);
    for (int team = 0; team < teamCount(); ++team)
        scratch.isAsBefore[team] = scratch.isAsBefore[team] != 0 && !isRecomputed(team) ? 1 : 0;
    for (int week = _firstWeek; week <= lastWeek; ++week) {
        if (!league.hasMatchupList(week)) {
            std::ranges::fill(scratch.isAsBefore, 0);
            continue;
        }
        const WeekMatchups& matchups = league.getMatchups(week);
        for (int index = 0; index < std::ssize(matchups); ++index) {
            const std::optional<Matchup>& game = matchups[index];
            if (!game)
                continue;
            for (const int team : {game->homeTeam, game->awayTeam}) {
                if (team < 0 || team >= teamCount())
                    continue;
                if (isRecomputed(game->opponentOf(team)))
                    scratch.isAsBefore[team] = 0;
                if (team == game->awayTeam && game->homeTeam == game->awayTeam)
                    continue;
                scratch.gamesOf[team].push_back({week, index});
            }
        }
    }
    for (int team = 0; team < teamCount(); ++team) {
        RivalGames& games = _rivalGames[team];
        // A what-if changes a team or two: the others and those they play are as they were.
        if (team < realTeams && scratch.isAsBefore[team] != 0)
            continue;
        clear(games);
        if (team >= realTeams)
            continue;
        const bool isDeciding = holds(_deciding.gameOf, team) && _deciding.gameOf[team] >= 0;
        // The counts that the team's outcomes are described from: before its deciding game, where it has one.
        const std::vector<double>& counts =
            isDeciding ? _deciding.countsBefore.at(team)
            : _winBaseline.isCounting[team] != 0
                ? _wins[team].probabilities()
                : _winBaseline.winsThrough.at(std::max(lastWeek, _firstWeek - 1) - (_firstWeek - 1))
                      .at(team)
                      .probabilities();
        games.counts = static_cast<int>(counts.size());
        games.extraWins = tiedWins(team);
        const auto held = [](double count) { return count > 0; };
        const int lowest = static_cast<int>(std::ranges::find_if(counts, held) - counts.begin());
        const int highest =
            static_cast<int>(counts.size()) - 1 -
            static_cast<int>(std::ranges::find_if(counts | std::views::reverse, held) - counts.rbegin());
        for (const auto [week, index] : scratch.gamesOf[team]) {
            if ((isDeciding && week == _deciding.week) || !holds(_homeWins, week) ||
                index >= std::ssize(_homeWins[week]))
                continue;
            const Matchup& game = *league.getMatchups(week)[index];
            if (game.homeTeam == game.awayTeam)
                continue;
            const int rival = game.opponentOf(team);
            if (rival >= realTeams)
                continue;
            if (areOnlyMates && teams[rival].divisionID != teams[team].divisionID)
                continue;
            const double homeWins = _homeWins[week][index];
            const double chance = game.homeTeam == team ? homeWins : 1 - homeWins;
            if (!(chance > 0 && chance < 1))
                continue;
            auto known = std::ranges::find(games.rivals, rival, &RivalGames::Rival::team);
            if (known == games.rivals.end()) {
                games.rivals.push_back({rival, games.shifts.size()});
                games.shifts.resize(games.shifts.size() + counts.size(), 0.0);
                known = games.rivals.end() - 1;
            }
            addChancesGivenWins(counts, lowest, highest, chance, scratch.others, games.shifts.data() + known->first);
        }
    }
}

} // namespace tessellor
