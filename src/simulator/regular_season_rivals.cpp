#include "simulator/regular_season.h"

#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "simulator/calculator_store.h"

#include <algorithm>

namespace tessellor {

namespace {

/// Given a team's counts of wins, by number of wins, the chance that it won one of the games that make them up, which
/// it wins with `chance`: the counts of the other games are those with the game taken out again, from the end where
/// that divides by the larger of the game's two chances, so that no error grows.
void chancesGivenWins(const std::vector<double>& counts, double chance, std::vector<double>& others,
                      std::vector<double>& given) {
    const int games = static_cast<int>(counts.size()) - 1;
    others.assign(std::max(games, 1), 0);
    given.assign(counts.size(), chance);
    if (games < 1 || chance <= 0 || chance >= 1)
        return;
    const double loses = 1 - chance;
    if (chance <= 0.5) {
        double before = 0;
        for (int wins = 0; wins < games; ++wins) {
            before = std::max(0.0, (counts[wins] - before * chance) / loses);
            others[wins] = before;
        }
    } else {
        double above = 0;
        for (int wins = games; wins > 0; --wins) {
            above = std::max(0.0, (counts[wins] - above * loses) / chance);
            others[wins - 1] = above;
        }
    }
    for (int wins = 0; wins <= games; ++wins) {
        const double won = wins > 0 ? others[wins - 1] * chance : 0;
        given[wins] = counts[wins] > 0 ? std::clamp(won / counts[wins], 0.0, 1.0) : chance;
    }
}

/// With more weeks to come, a team's wins depend little on any one game, and the standings agree with played seasons
/// about as well without this; each week more costs about as much as the rest of a what-if. With fewer, the last
/// week's games are played out one by one, and so are the week before's for each team's own outcomes: the rivals'
/// seasons would then cost more than they bring.
constexpr int MOST_RIVAL_WEEKS = 6;
constexpr int FEWEST_RIVAL_WEEKS = 3;

} // namespace

/// Where wins decide, a team's games still to come are another team's too: when the team ends with many wins, it has
/// mostly won them, and those it played have lost. For each rival, by the team's number of wins, the games against it
/// that the team won beyond what their chances give, which the standings take off the rival's season.
void CalculateRegSeasonResults::noteRivalGames() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const int realTeams = std::min(league.numOfTeams(), teamCount());
    const int lastWeek = league.numRegSeasonWeeks();
    const int weeksLeft = lastWeek - _firstWeek + 1;
    const bool isConditioned = _criterion == WinCriterion::Wins && _firstWeek > 1 && weeksLeft <= MOST_RIVAL_WEEKS &&
                               weeksLeft >= FEWEST_RIVAL_WEEKS;
    _rivalGames.resize(teamCount());
    for (int team = 0; team < teamCount(); ++team) {
        RivalGames& games = _rivalGames[team];
        // A what-if changes a team or two: the others and those they play are as they were.
        if (isConditioned && team < realTeams && arePlayedAsBefore(team))
            continue;
        games.rivals.clear();
        games.shifts.clear();
        games.counts = 0;
        games.extraWins = 0;
        if (!isConditioned || team >= realTeams)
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
        for (int week = _firstWeek; week <= lastWeek; ++week) {
            if ((isDeciding && week == _deciding.week) || !holds(_homeWins, week))
                continue;
            const WeekMatchups& matchups = requiredMatchups(week);
            for (int index = 0; index < std::ssize(matchups) && index < std::ssize(_homeWins[week]); ++index) {
                const std::optional<Matchup>& game = matchups[index];
                if (!game || !game->involves(team) || game->homeTeam == game->awayTeam)
                    continue;
                const int rival = game->opponentOf(team);
                if (rival >= realTeams)
                    continue;
                const double homeWins = _homeWins[week][index];
                const double chance = game->homeTeam == team ? homeWins : 1 - homeWins;
                if (!(chance > 0 && chance < 1))
                    continue;
                chancesGivenWins(counts, chance, _rivalScratch.others, _rivalScratch.given);
                auto known = std::ranges::find(games.rivals, rival, &RivalGames::Rival::team);
                if (known == games.rivals.end()) {
                    games.rivals.push_back({rival, games.shifts.size()});
                    games.shifts.resize(games.shifts.size() + counts.size(), 0.0);
                    known = games.rivals.end() - 1;
                }
                for (std::size_t wins = 0; wins < counts.size(); ++wins)
                    games.shifts[known->first + wins] += _rivalScratch.given[wins] - chance;
            }
        }
    }
}

} // namespace tessellor
