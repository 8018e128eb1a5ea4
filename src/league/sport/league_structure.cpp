/*
 * Rearranges settings in the shared LeagueConfiguration instance: the order of a week's games, the
 * win criteria, the divisions, and the draft and roster limits of positions. Each public function
 * fetches the instance itself and writes through its setters, and none calls another. The helpers
 * before them only compute an answer and leave the league as it is.
 */
#include "league/results/league_details.h"
#include "league/setup/element_status.h"
#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "platform/numbers.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <ranges>
#include <set>

namespace tessellor::CommonModules {

namespace {

/// Gives each game the first round in which both its teams are free, the most constrained game first.
std::map<int, std::vector<Matchup>> gamesByRound(const std::vector<Matchup>& games) {
    std::map<int, std::set<int>> roundsOfTeam;
    const auto takenRounds = [&](int game) {
        std::set<int> rounds = roundsOfTeam[games[game].homeTeam];
        const std::set<int>& away = roundsOfTeam[games[game].awayTeam];
        rounds.insert(away.begin(), away.end());
        return rounds;
    };

    const auto all = std::views::iota(0, static_cast<int>(games.size()));
    std::vector<int> waiting(all.begin(), all.end());
    std::vector<int> roundOfGame(games.size());
    while (!waiting.empty()) {
        // Counts the rounds closed to either team, and on a tie takes the game listed first. With
        // games 0v1, 1v2 and 2v3, the first gets round 0, 1v2 gets round 1 because team 1 is busy
        // in round 0, and 2v3 fits into round 0 again.
        const auto next = std::ranges::max_element(waiting, {}, [&](int game) { return takenRounds(game).size(); });
        const std::set<int> taken = takenRounds(*next);
        int& round = roundOfGame[*next];
        while (taken.contains(round))
            ++round;
        roundsOfTeam[games[*next].homeTeam].insert(round);
        roundsOfTeam[games[*next].awayTeam].insert(round);
        waiting.erase(next);
    }

    std::map<int, std::vector<Matchup>> rounds;
    // Walks the games in their given order, not the order of placing, so that order survives
    // within each round.
    for (const int game : all)
        rounds[roundOfGame[game]].push_back(games[game]);
    return rounds;
}

// Team 0's number of games is the yardstick for the others. Empty matchup slots count for nobody,
// a team without games counts as 0, and pseudo teams are not compared.
bool scheduleIsCompleteAndEven(const LeagueConfiguration& league) {
    std::map<int, int> gamesOfTeam;
    for (int week = 1; week <= league.numRegSeasonWeeks(); ++week) {
        if (!league.hasMatchupList(week))
            return false;
        for (const std::optional<Matchup>& game : league.getMatchups(week)) {
            if (game) {
                ++gamesOfTeam[game->homeTeam];
                ++gamesOfTeam[game->awayTeam];
            }
        }
    }
    for (int team = 1; team < league.numOfTeams(); ++team) {
        if (!league.teams()[team].isPseudoTeam() && gamesOfTeam[team] != gamesOfTeam[0])
            return false;
    }
    return true;
}

// Counts the position over all lineup slots together, so one that is also accepted by a second
// slot does not qualify, nor does one that no slot accepts.
bool fillsOneSlot(const LeagueConfiguration& league, int positionID) {
    return std::ranges::count(league.lineupRequirements() | std::views::join, positionID) == 1;
}

} // namespace

void reorderMatchups(int week, const std::vector<std::optional<Matchup>>& matchups) {
    std::vector<Matchup> games;
    for (const std::optional<Matchup>& game : matchups) {
        if (game)
            games.push_back(*game);
    }

    auto& league = LeagueConfiguration::instance();
    int position = 0;
    for (const auto& [round, gamesOfRound] : gamesByRound(games)) {
        // Starts each round on its own block of positions unless earlier games already run past
        // it. With 6 matchups per round, 5 games in round 0 leave position 5 unused and round 1
        // starts at 6; with 7 games it starts at 7.
        position = std::max(position, round * LeagueDetails::matchupsPerRound());
        for (const Matchup& game : gamesOfRound)
            league.setMatchup(week, position++, game);
    }
    league.setNumOfMatchups(week, static_cast<int>(games.size()));
}

void ForceFantasyPointWinCriteria() {
    auto& league = LeagueConfiguration::instance();
    if (!scheduleIsCompleteAndEven(league))
        league.setRegSeasonWinCriteria(RegSeasonWinCriteria::FANTASY_POINTS);
}

void balanceDivisions() {
    auto& league = LeagueConfiguration::instance();
    std::map<int, int> sizeOfDivision;
    for (const Team& team : league.teams() | std::views::take(league.numOfTeams()))
        ++sizeOfDivision[team.divisionID];
    const auto sizes = sizeOfDivision | std::views::values;
    // If any two sizes differ, some neighbouring pair differs too, so one pass is enough: 4, 4, 3
    // removes the divisions, 5, 5 keeps them.
    if (!league.divisionNames().empty() && std::ranges::adjacent_find(sizes, std::not_equal_to{}) != sizes.end())
        league.removeAllDivisions();
}

void limitDraftPriority(const QStringList& positions, double fraction, bool capRoster) {
    auto& league = LeagueConfiguration::instance();
    const auto isDefault = [](int element) { return LC_Status::instance().getStatus(element) == LC_Status::DEFAULT; };
    for (const QString& name : positions) {
        const int positionID = league.getPositionID(name);
        if (!fillsOneSlot(league, positionID))
            continue;
        // Settings no longer at their default are left alone. The product is cut, not rounded: 0.8
        // of 17 rounds is 13.6 and gives 13.
        if (isDefault(LC_OBJECT_INDEXES::POSITION_DRAFTROUND))
            league.setFirstRoundForPosition(positionID, truncateToInt(fraction * league.draftRounds()));
        if (capRoster && isDefault(LC_OBJECT_INDEXES::MAX_ROSTER_LIMITS))
            league.setMaxRosterLimit(positionID, league.rosterState() == RosterState::DRAFT ? "1" : "2");
    }
}

} // namespace tessellor::CommonModules
