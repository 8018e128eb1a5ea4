/*
 * Stores the simulator's results by team, week and lineup slot, and derives season totals from
 * them and from the league's played weeks. Getters go through the `read` overloads, which leave
 * the store as it is; setters go through `write`, which makes room for a team or slot on first
 * use. A missing number reads as NaN in the win probabilities and playoff projections, and a
 * missing distribution as a null pointer. Playoff projections are a separate table, set as a whole
 * and addressed by row, team and place.
 */
#include "league/results/league_details.h"

#include "league/setup/league_configuration.h"
#include "league/setup/sparse_list.h"
#include "platform/lists.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace tessellor {

namespace {

double numberAt(const std::vector<double>& numbers, int index) {
    return holds(numbers, index) ? numbers[index] : NaN;
}

const Distribution* pointerTo(const std::optional<Distribution>& distribution) {
    // Points at the stored value, not a copy, so it must not be held across `clear` or a change to
    // the store.
    return distribution ? &*distribution : nullptr;
}

} // namespace

const LeagueDetails::TeamResults& LeagueDetails::read(int team) const {
    return SparseList::valueAt(_teams, team);
}

const LeagueDetails::WeekResults& LeagueDetails::read(int team, Week week) const {
    return SparseList::valueAt(read(team).weeks, week.index);
}

const LeagueDetails::SlotResults& LeagueDetails::read(int team, Week week, int slot) const {
    return SparseList::valueAt(read(team, week).lineupSlots, slot);
}

LeagueDetails::TeamResults& LeagueDetails::write(int team) {
    return growTo(_teams, team);
}

LeagueDetails::WeekResults& LeagueDetails::write(int team, Week week) {
    // Weeks do not grow as teams and slots do: `at` throws for an index outside the table.
    return write(team).weeks.at(week.index);
}

LeagueDetails::SlotResults& LeagueDetails::write(int team, Week week, int slot) {
    return growTo(write(team, week).lineupSlots, slot);
}

void LeagueDetails::clear() {
    _teams.clear();
    _weeksWithBasicPoints.reset();
    _winBinValues.reset();
    _victoryPointBinValues.reset();
    _playoffProjections.clear();
}

double LeagueDetails::getFantasyPoints(int team, Week week, int slot, bool accuracyAdjusted) const {
    const SlotResults& results = read(team, week, slot);
    return accuracyAdjusted ? results.adjustedPoints : results.points;
}

void LeagueDetails::setFantasyPoints(int team, Week week, int slot, bool accuracyAdjusted, double points) {
    SlotResults& results = write(team, week, slot);
    (accuracyAdjusted ? results.adjustedPoints : results.points) = points;
}

double LeagueDetails::getTeamFantasyPoints(int team, Week week) const {
    return read(team, week).points;
}

void LeagueDetails::setTeamFantasyPoints(int team, Week week, double points) {
    write(team, week).points = points;
}

const QStringList& LeagueDetails::getStartingLineup(Week week, int team) const {
    return read(team, week).lineup;
}

void LeagueDetails::setStartingLineup(Week week, int team, QStringList playerIDs) {
    write(team, week).lineup = std::move(playerIDs);
}

double LeagueDetails::getBasicTeamFantasyPoints(Week week, int team) const {
    // The index is checked first because the flags may only be indexed within their range. A flag
    // covers a whole week, not one team; until some team's basic points are set for that week, the
    // answer is 0.
    return isWeekIndex(week.index) && _weeksWithBasicPoints[week.index] ? read(team, week).basicPoints : 0;
}

void LeagueDetails::setBasicTeamFantasyPoints(Week week, int team, double points) {
    write(team, week).basicPoints = points;
    // Set after the write, which throws for a bad week index before any flag is touched.
    _weeksWithBasicPoints.set(week.index);
}

const Distribution* LeagueDetails::getTeamTotalDists(int team, Week week) const {
    return pointerTo(read(team, week).distribution);
}

void LeagueDetails::setTeamTotalDists(int team, Week week, const Distribution& distribution) {
    write(team, week).distribution = distribution;
}

const Distribution* LeagueDetails::getAccuracyStarterDists(int team, Week week, int slot) const {
    return pointerTo(read(team, week, slot).adjustedDistribution);
}

void LeagueDetails::setAccuracyStarterDists(int team, Week week, int slot, const Distribution& distribution) {
    write(team, week, slot).adjustedDistribution = distribution;
}

const Distribution* LeagueDetails::getFinalStarterDists(int team, Week week, int slot) const {
    return pointerTo(read(team, week, slot).distribution);
}

void LeagueDetails::setFinalStarterDists(int team, Week week, int slot, const Distribution& distribution) {
    write(team, week, slot).distribution = distribution;
}

void LeagueDetails::setStarter(int team, Week week, int slot, const Distribution& adjusted, double adjustedPoints,
                               const Distribution* final, double points) {
    SlotResults& results = write(team, week, slot);
    results.adjustedDistribution = adjusted;
    results.adjustedPoints = adjustedPoints;
    // Without a final distribution, `points` is ignored and the slot keeps the final values it
    // had.
    if (final) {
        results.distribution = *final;
        results.points = points;
    }
}

int LeagueDetails::gameOfMatchup(int position) {
    // Matchups are listed round by round. With 10 teams a round has 5, so position 7 belongs to
    // game 1, a team's second game of the week.
    return position / matchupsPerRound();
}

int LeagueDetails::matchupsPerRound() {
    // At least 1, since `gameOfMatchup` divides by it even when the league has no teams yet.
    return std::max(1, static_cast<int>(LeagueConfiguration::instance().teams().size()) / 2);
}

double LeagueDetails::getWinProb(int team, Week week, int game) const {
    return numberAt(read(team, week).winProbs, game);
}

void LeagueDetails::setWinProb(int team, Week week, int game, double probability) {
    // Filled with NaN while growing, so that setting game 1 first leaves game 0 unknown rather
    // than a certain loss.
    growTo(write(team, week).winProbs, game, NaN) = probability;
}

double LeagueDetails::getWinProbByMatchup(int team, int opponent, Week week) const {
    const auto& matchups = LeagueConfiguration::instance().getMatchups(week.index);
    const auto meeting = std::ranges::find_if(matchups, [&](const std::optional<Matchup>& game) {
        // `minmax` puts both pairs in ascending order, so it does not matter who plays at home.
        // Empty entries in the schedule are skipped.
        return game && std::minmax(game->homeTeam, game->awayTeam) == std::minmax(team, opponent);
    });
    // Two teams that do not meet in this week get the probability of the team's game 0.
    const int position = meeting == matchups.end() ? 0 : static_cast<int>(meeting - matchups.begin());
    return getWinProb(team, week, gameOfMatchup(position));
}

double LeagueDetails::getTeamVictoryPoints(int team, Week week) const {
    return read(team, week).victoryPoints;
}

void LeagueDetails::setTeamVictoryPoints(int team, Week week, double points) {
    write(team, week).victoryPoints = points;
}

const Distribution* LeagueDetails::getVictoryPointDists(int team, Week week) const {
    return pointerTo(read(team, week).victoryPointDistribution);
}

void LeagueDetails::setVictoryPointDists(int team, Week week, const Distribution& distribution) {
    write(team, week).victoryPointDistribution = distribution;
}

bool LeagueDetails::hasVictoryPointDists(int team) const {
    // One week with such a distribution is enough.
    return std::ranges::any_of(read(team).weeks,
                               [](const WeekResults& week) { return week.victoryPointDistribution.has_value(); });
}

const Distribution* LeagueDetails::getWinDistribution(int team) const {
    return pointerTo(read(team).winDistribution);
}

void LeagueDetails::setWinDistribution(int team, const Distribution& distribution) {
    write(team).winDistribution = distribution;
}

// Adds actual wins for the weeks before the current one and win probabilities from there on. With
// 3 wins so far and two games left at 0.6 and 0.5, the total is 4.1.
double LeagueDetails::getTotalWins(int team) const {
    const auto& league = LeagueConfiguration::instance();
    double wins = 0;
    for (int week = 1; week <= league.numRegSeasonWeeks(); ++week) {
        for (const std::optional<Matchup>& game : league.getMatchups(week)) {
            if (!game || !game->involves(team))
                continue;
            if (week < league.nflWeek()) {
                wins += league.getWeeklyResult(week, team).wins();
                break; // That was the result of all its games.
            }
            const double probability = getWinProbByMatchup(team, game->opponentOf(team), Week{week});
            // A game without a probability adds nothing; adding its NaN would turn the whole total
            // into NaN.
            wins += std::isnan(probability) ? 0 : probability;
        }
    }
    return wins;
}

double LeagueDetails::getTotalFantasyPoints(int team) const {
    const auto& league = LeagueConfiguration::instance();
    double points = 0;
    for (int week = 1; week <= league.numRegSeasonWeeks(); ++week) {
        // Split at the current week as in `getTotalWins`, but without looking at the schedule, so
        // a week without a game still counts its points.
        points += week < league.nflWeek() ? league.getWeeklyResult(week, team).fantasyPoints
                                          : getTeamFantasyPoints(team, Week{week});
    }
    return points;
}

double LeagueDetails::getTotalVictoryPoints(int team) const {
    const auto& league = LeagueConfiguration::instance();
    if (league.regSeasonWinCriteria() != RegSeasonWinCriteria::VICTORY_POINTS)
        return 0;
    double points = 0;
    // Unlike the two totals above, this reads the weeks already played from the store as well.
    for (int week = 1; week <= league.numRegSeasonWeeks(); ++week)
        points += getTeamVictoryPoints(team, Week{week});
    return points;
}

void LeagueDetails::setPlayoffProjections(PlayoffTable table) {
    _playoffProjections = std::move(table);
}

double LeagueDetails::getPlayoffProjection(Week row, int team, int place) const {
    // Steps down from row to team to place; a place beyond the list gives NaN.
    return numberAt(SparseList::valueAt(SparseList::valueAt(_playoffProjections, row.index), team), place);
}

Week LeagueDetails::seedingRow() {
    // Rows are numbered on from the regular season: with 13 regular weeks and 3 playoff weeks, the
    // seeding is row 14 and the championship row 17.
    return Week{LeagueConfiguration::instance().numRegSeasonWeeks() + 1};
}

Week LeagueDetails::championshipRow() {
    return Week{seedingRow().index + LeagueConfiguration::instance().numPlayoffWeeks()};
}

std::vector<double> LeagueDetails::getLastResult() const {
    std::vector<double> titleOdds(LeagueConfiguration::instance().numOfTeams());
    for (int team = 0; team < std::ssize(titleOdds); ++team)
        titleOdds[team] = getPlayoffProjection(championshipRow(), team, 0);
    return titleOdds;
}

const std::vector<InitPlayerOnRoster>& LeagueDetails::getInitRoster(int team) const {
    return read(team).roster;
}

void LeagueDetails::setInitPlayerOnRoster(int team, int index, InitPlayerOnRoster player) {
    // An index past the end lengthens the roster, so players can be set in any order.
    growTo(write(team).roster, index) = std::move(player);
}

void LeagueDetails::clearInitRoster() {
    // Empties only the rosters; the teams' entries and their results stay.
    for (TeamResults& team : _teams)
        team.roster.clear();
}

void LeagueDetails::clearInitRoster(int team) {
    // Goes through `write`, so a team that had no entry gets one.
    write(team).roster.clear();
}

} // namespace tessellor
