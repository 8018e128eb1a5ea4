/*
 * Keeps the tables of a season calculation, indexed by week and team, and holds the slower paths
 * that the inline setters take when a table has to grow. Writers enlarge the tables as needed,
 * while readers leave them as they are and answer a missing entry with an exception, an empty span
 * or NaN.
 */
#include "simulator/calculator_store.h"

#include "platform/lists.h"
#include "platform/numbers.h"

#include <algorithm>

namespace tessellor {

const Distribution& Variables::getTeamDist(int week, int team) const {
    return _teamDists.at(week).at(team);
}

std::span<const Distribution> Variables::getTeamDists(int week) const {
    return holds(_teamDists, week) ? _teamDists[week] : std::span<const Distribution>();
}

void Variables::growAndSetTeamDist(int week, int team, const Distribution& distribution) {
    growTo(growTo(_teamDists, week), team) = distribution;
    if (team >= std::ssize(_teamsChanged))
        _teamsChanged.resize(static_cast<std::size_t>(team) + 1, true);
    _teamsChanged[team] = true;
}

void Variables::forgetTeamChanges() {
    std::fill(_teamsChanged.begin(), _teamsChanged.end(), false);
}

void Variables::growAndSetRegSeasonProb(int team, const Distribution& distribution) {
    growTo(_regSeasonProbs, team) = distribution;
}

SeasonOutcomes& Variables::regSeasonOutcomes(int team) {
    // A later call for a higher team may move the list, so the reference should not be kept across
    // it.
    return growTo(_regSeasonOutcomes, team);
}

SeasonOutcomes& Variables::regSeasonOutcomesIfWon(int team) {
    return growTo(_regSeasonOutcomesIfWon, team);
}

double Variables::getPlayoffWinProbs(int week, int team, int opponent) const {
    const bool hasChance = holds(_playoffWinProbs, week) && holds(_playoffWinProbs[week], team) &&
                           holds(_playoffWinProbs[week][team], opponent);
    return hasChance ? _playoffWinProbs[week][team][opponent] : NaN;
}

void Variables::holdPlayoffWeek(int week, int teams) {
    std::vector<std::vector<double>>& pairs = growTo(_playoffWinProbs, week);
    // Tables only grow here, and chances already set stay. Afterwards `setHeldPlayoffWinProbs` can
    // index any pair of these teams unchecked.
    if (std::ssize(pairs) < teams)
        pairs.resize(teams);
    for (std::vector<double>& chances : pairs) {
        if (std::ssize(chances) < teams)
            chances.resize(teams, NaN);
    }
}

void Variables::setPlayoffWinProbs(int week, int team, int opponent, double probability) {
    auto& pairs = growTo(_playoffWinProbs, week);
    // Each row is looked up anew, since growing `pairs` for the opponent may move the team's row.
    // A chance of 0.6 is stored as 0.4 the other way round.
    growTo(growTo(pairs, team), opponent, NaN) = probability;
    growTo(growTo(pairs, opponent), team, NaN) = 1 - probability;
}

void Variables::clear() {
    _teamDists.clear();
    // With no flags held, `hasTeamChanged` is true for every team again.
    _teamsChanged.clear();
    _regSeasonProbs.clear();
    _regSeasonOutcomes.clear();
    _regSeasonOutcomesIfWon.clear();
    _decidingGames.clear();
    _rivalGames.clear();
    _areRivalGamesSet = false;
    _playoffWinProbs.clear();
}

} // namespace tessellor
