#include "simulator/regular_season.h"

#include "league/results/league_details.h"
#include "league/results/projections.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "simulator/bin_grids.h"
#include "simulator/calculator_store.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace tessellor {

namespace {

/// A week's victory points come in whole numbers that mostly lie above their bin's value, so the inner bins count a
/// quarter step more.
double expectedVictoryPoints(const Distribution& distribution, const BinValues& values) {
    const double innerBins = 1 - distribution[0] - distribution[MAX_BIN];
    return F10(distribution, values) + innerBins * values[1] / 4;
}

/// For `rankAmongOthers`: for every bin of a team's score and every rank below `RANKS`, the chance that just so many of
/// the teams that it does not meet score more. Each pair of bins holds its chances by rank as the others are taken in
/// one by one, the fewest above last, so that it can keep them all at hand.
template <int RANKS>
void rankHeld(int team, std::span<const Distribution> beaten, const std::vector<char>& isOpponent, double* byRank) {
    const BinPair one = {1, 1};
    for (int pair = 0; pair < BIN_PAIRS; ++pair) {
        std::array<BinPair, RANKS> chances{};
        chances[0] = one;
        for (int other = 0; other < std::ssize(beaten); ++other) {
            if (other == team || isOpponent[other] != 0)
                continue;
            const BinPair beats = pairAt(beaten[other], pair);
            const BinPair misses = one - beats;
#pragma GCC unroll 16
            for (int rank = RANKS - 1; rank > 0; --rank)
                chances[rank] = chances[rank] * beats + chances[rank - 1] * misses;
            chances[0] *= beats;
        }
        for (int rank = 0; rank < RANKS; ++rank)
            std::memcpy(byRank + static_cast<std::ptrdiff_t>(rank) * BINS + 2 * pair, &chances[rank], sizeof(BinPair));
    }
}

/// The same for any number of ranks, rank by rank for all bins at once; `byRank` starts at 0.
void rankInTurn(int team, std::span<const Distribution> beaten, const std::vector<char>& isOpponent, int ranks,
                double* byRank) {
    std::fill(byRank, byRank + BINS, 1.0);
    const BinPair one = {1, 1};
    int taken = 0; // the others taken in so far, which no rank beyond can reach yet
    for (int other = 0; other < std::ssize(beaten); ++other) {
        if (other == team || isOpponent[other] != 0)
            continue;
        const Distribution& below = beaten[other];
        for (int rank = std::min(ranks - 1, ++taken); rank >= 0; --rank) {
            double* const chances = byRank + static_cast<std::ptrdiff_t>(rank) * BINS;
            for (int pair = 0; pair < BIN_PAIRS; ++pair) {
                const BinPair beats = pairAt(below, pair);
                BinPair atRank;
                std::memcpy(&atRank, chances + 2 * pair, sizeof atRank);
                atRank *= beats;
                if (rank > 0) {
                    BinPair fewer;
                    std::memcpy(&fewer, chances - BINS + 2 * pair, sizeof fewer);
                    atRank += fewer * (one - beats);
                }
                std::memcpy(chances + 2 * pair, &atRank, sizeof atRank);
            }
        }
    }
}

/// At most so many ranks have their chances held by `rankHeld`, each with its own count.
constexpr int MOST_RANKS_HELD = 12;
using RankHeld = void (*)(int, std::span<const Distribution>, const std::vector<char>&, double*);
template <std::size_t... COUNTS>
constexpr std::array<RankHeld, sizeof...(COUNTS)> ranksHeld(std::index_sequence<COUNTS...> /*counts*/) {
    return {&rankHeld<static_cast<int>(COUNTS) + 1>...};
}
/// By the number of ranks less one.
constexpr std::array<RankHeld, MOST_RANKS_HELD> RANKS_HELD = ranksHeld(std::make_index_sequence<MOST_RANKS_HELD>());

} // namespace

void CalculateRegSeasonResults::playGames(int week, bool store) {
    const WeekMatchups& matchups = requiredMatchups(week);
    std::vector<double>& chances = growTo(_homeWins, week);
    if (std::ssize(chances) < std::ssize(matchups))
        chances.resize(matchups.size(), NaN);
    updateHomeWins(week, matchups, chances);
    if (week == _deciding.week)
        keepCountsBeforeDecidingGames(week);

    // `updateHomeWins` has checked that each game's teams are in the league.
    for (int index = 0; index < std::ssize(matchups); ++index) {
        const std::optional<Matchup>& matchup = matchups[index];
        if (!matchup)
            continue;
        const auto [home, away] = *matchup;
        const double homeWins = chances[index];
        if (week == _deciding.week && _deciding.gameOf[home] >= 0)
            _deciding.games[_deciding.gameOf[home]].homeWins = homeWins;
        if (_winBaseline.isCounting[home] != 0)
            _wins[home].F8(homeWins);
        if (_winBaseline.isCounting[away] != 0)
            _wins[away].F8(1 - homeWins);
        if (store) {
            const int game = LeagueDetails::gameOfMatchup(index);
            LeagueDetails::instance().setWinProb(home, Week{week}, game, homeWins);
            LeagueDetails::instance().setWinProb(away, Week{week}, game, 1 - homeWins);
        }
    }
    if (_criterion == WinCriterion::Wins && !_winBaseline.isFollowed) {
        keepWinCounts(week);
        growTo(_winBaseline.homeWins, week) = chances;
    }
}

/// A game of two teams that did not change keeps the chance that the last run gave it.
///
/// A team's counts through a week follow from the chances of its games through that week alone, game by game. So where
/// the run follows the baseline, a team whose games have all had the baseline's chances, to the bit, has the baseline's
/// counts; once one of them has not, it counts on from the baseline's counts through the week before.
void CalculateRegSeasonResults::updateHomeWins(int week, const WeekMatchups& matchups, std::vector<double>& chances) {
    const std::span<const Distribution> points = Variables::instance().getTeamDists(week);
    const std::vector<double>* baseline = nullptr;
    const std::vector<WinCounts>* before = nullptr;
    if (_winBaseline.isFollowed) {
        baseline = &_winBaseline.homeWins.at(week);
        before = &_winBaseline.winsThrough.at(week - _firstWeek);
        if (std::ssize(*baseline) < std::ssize(matchups) || std::ssize(*before) < teamCount())
            throw std::out_of_range("The baseline has no chances of week " + std::to_string(week) + ".");
    }
    const auto startCounting = [&](int team) {
        if (_winBaseline.isCounting[team] == 0) {
            _winBaseline.isCounting[team] = 1;
            _wins[team] = (*before)[team];
        }
    };
    for (int index = 0; index < std::ssize(matchups); ++index) {
        const std::optional<Matchup>& matchup = matchups[index];
        if (!matchup)
            continue;
        const auto [home, away] = *matchup;
        if (!holds(_changes.isRecomputed, home) || !holds(_changes.isRecomputed, away))
            throw std::out_of_range("Week " + std::to_string(week) + " plays a team that is not in the league.");
        if (_changes.isRecomputed[home] != 0 || _changes.isRecomputed[away] != 0) {
            if (std::max(home, away) >= std::ssize(points))
                throw std::out_of_range("Week " + std::to_string(week) + " has no points for every team.");
            chances[index] = F6::run(points[home], points[away]);
        }
        if (baseline != nullptr &&
            std::bit_cast<std::uint64_t>(chances[index]) != std::bit_cast<std::uint64_t>((*baseline)[index])) {
            startCounting(home);
            startCounting(away);
        }
    }
}

/// Keeps the counts through the week as the baseline's.
void CalculateRegSeasonResults::keepWinCounts(int week) {
    std::vector<WinCounts>& kept = growTo(_winBaseline.winsThrough, week - (_firstWeek - 1));
    kept.resize(_wins.size());
    std::ranges::copy(_wins, kept.begin());
}

void CalculateRegSeasonResults::addVictoryPoints(int week, bool store) {
    const Projections& projections = Projections::instance();
    const int row = victoryPointWeekRow(gamesPerTeam(week));
    const std::span<const Distribution> scores = Variables::instance().getTeamDists(week);
    if (std::ssize(scores) < teamCount())
        throw std::out_of_range("Week " + std::to_string(week) + " has no points for every team.");
    std::vector<Distribution>& beaten = _victoryPoints.beaten;
    beaten.resize(scores.size());
    for (std::size_t team = 0; team < scores.size(); ++team)
        beaten[team] = F6::beaten(scores[team]);
    const WeekMatchups& matchups = requiredMatchups(week);
    noteVictoryPointValues(week, projections.getTopBinValues(row));

    // A team's last game, played out one by one, goes with the victory points that each of its results brings.
    for (std::vector<double>& ranks : _victoryPoints.sharedRanks)
        ranks.clear();
    for (int team = 0; team < teamCount(); ++team) {
        noteOpponents(team, matchups);
        rankAmongOthers(team, scores);
        describeVictoryPointWeek(team, scores[team], GameResult::Either, &projections.getTopBinValues(row));
        const Distribution& points = _victoryPoints.shownWeek;
        if (store) {
            LeagueDetails& details = LeagueDetails::instance();
            details.setVictoryPointDists(team, Week{week}, points);
            details.setTeamVictoryPoints(team, Week{week},
                                         expectedVictoryPoints(points, projections.getBinValues(row)));
        }
        addToSeason(week, team, points);
        const bool isGrid = _victoryPoints.step > 0;
        SeasonOutcomes& toCome = _victoryPoints.toCome.at(team);
        VictoryPointGrid* const grid = isGrid ? &_victoryPoints.grids.at(team) : nullptr;
        const auto add = [&](SeasonOutcomes& totals, VictoryPointGrid* inGrid) {
            if (inGrid != nullptr)
                addToGrid(*inGrid);
            else
                addExactVictoryPoints(totals);
        };
        if (week != _deciding.week || !holds(_deciding.gameOf, team) || _deciding.gameOf[team] < 0) {
            add(toCome, grid);
            continue;
        }
        SeasonOutcomes& ifWon = _victoryPoints.toComeIfWon.at(team);
        VictoryPointGrid* const ifWonGrid = isGrid ? &_victoryPoints.gridsIfWon.at(team) : nullptr;
        if (isGrid)
            *ifWonGrid = *grid;
        else
            ifWon.assign(toCome.begin(), toCome.end());
        describeVictoryPointWeek(team, scores[team], GameResult::Lost, nullptr);
        add(toCome, grid);
        describeVictoryPointWeek(team, scores[team], GameResult::Won, nullptr);
        add(ifWon, ifWonGrid);
    }
    // After the last week the grids are listed, the most first, as the lists would hold them.
    if (_victoryPoints.step > 0 && week == LeagueConfiguration::instance().numRegSeasonWeeks()) {
        for (int team = 0; team < teamCount(); ++team) {
            listGrid(_victoryPoints.grids[team], _victoryPoints.toCome[team]);
            if (week == _deciding.week && holds(_deciding.gameOf, team) && _deciding.gameOf[team] >= 0)
                listGrid(_victoryPoints.gridsIfWon[team], _victoryPoints.toComeIfWon[team]);
        }
    }
}

/// The victory points of each rank, and the bins that the pages show each number of a week's wins with each rank in,
/// which every team's week reads.
void CalculateRegSeasonResults::noteVictoryPointValues(int week, const BinTops& tops) {
    const VictoryPointRules& rules = LeagueConfiguration::instance().victoryPointRules();
    const int ranks = _vpRanks;
    std::vector<double>& rankPoints = _victoryPoints.rankPoints;
    rankPoints.resize(static_cast<std::size_t>(ranks) + 1);
    for (int rank = 0; rank <= ranks; ++rank)
        rankPoints[rank] = victoryPointsForRank(rules, rank);
    const int wins = std::max(0, gamesPerTeam(week)) + 1;
    std::vector<int>& bins = _victoryPoints.shownBins;
    bins.resize(static_cast<std::size_t>(wins) * (ranks + 1));
    for (int won = 0; won < wins; ++won) {
        for (int rank = 0; rank <= ranks; ++rank)
            bins[static_cast<std::size_t>(won) * (ranks + 1) + rank] =
                binOf(rankPoints[rank] + won * rules.pointsPerWin, tops);
    }
    _victoryPoints.shownWins = wins;
}

/// The teams that this one meets in the week, each once, with the number of games against it.
void CalculateRegSeasonResults::noteOpponents(int team, const WeekMatchups& matchups) {
    VictoryPointsToCome::Opponents& opponents = _victoryPoints.opponents;
    opponents.teams.clear();
    opponents.isOpponent.assign(_victoryPoints.beaten.size(), 0);
    opponents.games = 0;
    for (const std::optional<Matchup>& matchup : matchups) {
        if (!matchup || !matchup->involves(team))
            continue;
        const int opponent = matchup->opponentOf(team);
        ++opponents.games;
        const auto known = std::ranges::find(opponents.teams, opponent, &std::pair<int, int>::first);
        if (known != opponents.teams.end()) {
            ++known->second;
            continue;
        }
        opponents.teams.emplace_back(opponent, 1);
        if (opponent != team)
            opponents.isOpponent.at(opponent) = 1;
    }
}

/// For each bin of the team's score, the chance of each rank that it takes among the teams that it does not meet that
/// week: each of them scores more with its own chance, half of a bin that both share counting as more. Its opponents
/// are left out, since whether they score more is what decides its games. The chances are kept by rank, then bin, so
/// that each team is taken in for all bins at once. Two teams that meet only each other rank among the same teams, so
/// the first of them works the ranks out, and the second reads them.
void CalculateRegSeasonResults::rankAmongOthers(int team, std::span<const Distribution> scores) {
    const int ranks = _vpRanks;
    std::vector<double>& byRank = _victoryPoints.ranksByBin;
    const auto size = static_cast<std::size_t>(BINS) * ranks;
    if (ranks == 0) {
        byRank.clear();
        return;
    }
    const VictoryPointsToCome::Opponents& opponents = _victoryPoints.opponents;
    const int partner = opponents.teams.size() == 1 && opponents.games == 1 && opponents.teams.front().first != team
                            ? opponents.teams.front().first
                            : -1;
    std::vector<std::vector<double>>& shared = _victoryPoints.sharedRanks;
    if (partner >= 0 && partner < team && holds(shared, partner) && !shared[partner].empty()) {
        byRank.swap(shared[partner]);
        shared[partner].clear();
        return;
    }
    // Every bin is worked out, two at a time: a bin that the team cannot score in has no part of its score to weigh.
    byRank.assign(size, 0);
    const std::vector<Distribution>& beaten = _victoryPoints.beaten;
    const std::vector<char>& isOpponent = opponents.isOpponent;
    if (ranks <= MOST_RANKS_HELD) {
        RANKS_HELD[ranks - 1](team, std::span(beaten).first(scores.size()), isOpponent, byRank.data());
    } else {
        rankInTurn(team, std::span(beaten).first(scores.size()), isOpponent, ranks, byRank.data());
    }
    if (partner > team) {
        if (!holds(shared, team))
            shared.resize(scores.size());
        shared[team].assign(byRank.begin(), byRank.end());
    }
}

/// The week's victory points, as they come: each value once. Given the team's score, each of its opponents scores more
/// with its own chance, which both loses the team that game and takes a rank from it, so that rank and wins go
/// together as they do in played weeks; the other teams rank about it as `rankAmongOthers` found. With a result, the
/// team's only game is taken as lost or won, and its score as what that result leaves of it. Each value carries the
/// week's wins as a small share (`WIN_SHARE`), since equal totals go to the team with more wins; with `tops`, the
/// victory points alone are also binned into `shownWeek`.
void CalculateRegSeasonResults::describeVictoryPointWeek(int team, const Distribution& score, GameResult result,
                                                         const BinTops* tops) {
    const VictoryPointRules& rules = LeagueConfiguration::instance().victoryPointRules();
    const VictoryPointsToCome::Opponents& opponents = _victoryPoints.opponents;
    const std::vector<Distribution>& beaten = _victoryPoints.beaten;
    const int ranks = _vpRanks;
    const int games = opponents.games;
    const int meetings = static_cast<int>(opponents.teams.size());
    // By wins and ranks taken by opponents, the part of the score, bin by bin, that gives them; then by wins and rank,
    // the last rank for all that earn no points.
    std::vector<Distribution>& byOpponents = _victoryPoints.byOpponents;
    std::vector<double>& byWinsAndRank = _victoryPoints.byWinsAndRank;
    const auto at = [](int wins, int rank, int ranksInRow) {
        return static_cast<std::size_t>(wins) * ranksInRow + rank;
    };
    byWinsAndRank.assign(static_cast<std::size_t>(games + 1) * (ranks + 1), 0);
    byOpponents.assign(static_cast<std::size_t>(games + 1) * (meetings + 1), Distribution{});
    double total = 0;
    if (result == GameResult::Either) {
        byOpponents[0] = score;
        for (int bin = 0; bin < BINS; ++bin)
            total += score[bin];
        int met = 0;
        for (const auto& [opponent, times] : opponents.teams) {
            const Distribution& wins = beaten[opponent];
            const int taken = opponent == team ? 0 : 1;
            for (int won = games - times; won >= 0; --won) {
                for (int above = met; above >= 0; --above) {
                    Distribution& from = byOpponents[at(won, above, meetings + 1)];
                    Distribution& ifWon = byOpponents[at(won + times, above, meetings + 1)];
                    Distribution& ifLost = byOpponents[at(won, above + taken, meetings + 1)];
                    for (int bin = 0; bin < BINS; ++bin) {
                        const double chance = from[bin];
                        from[bin] = 0;
                        ifWon[bin] += chance * wins[bin];
                        ifLost[bin] += chance * (1 - wins[bin]);
                    }
                }
            }
            ++met;
        }
    } else {
        const int opponent = opponents.teams.front().first;
        const bool won = result == GameResult::Won;
        Distribution& part = byOpponents[at(won ? 1 : 0, !won && opponent != team ? 1 : 0, meetings + 1)];
        for (int bin = 0; bin < BINS; ++bin) {
            part[bin] = score[bin] * (won ? beaten[opponent][bin] : 1 - beaten[opponent][bin]);
            total += part[bin];
        }
    }
    const std::vector<double>& others = _victoryPoints.ranksByBin;
    for (int wins = 0; wins <= games; ++wins) {
        for (int above = 0; above <= meetings; ++above) {
            const Distribution& part = byOpponents[at(wins, above, meetings + 1)];
            double chance = 0;
            for (int bin = 0; bin < BINS; ++bin)
                chance += part[bin];
            if (chance == 0)
                continue;
            double ranked = 0;
            for (int rank = 0; rank < ranks; ++rank) {
                const double* const byBin = others.data() + static_cast<std::ptrdiff_t>(rank) * BINS;
                double atRank = 0;
#pragma GCC unroll 16
                for (int bin = 0; bin < BINS; ++bin)
                    atRank += part[bin] * byBin[bin];
                byWinsAndRank[at(wins, std::min(rank + above, ranks), ranks + 1)] += atRank;
                ranked += atRank;
            }
            byWinsAndRank[at(wins, ranks, ranks + 1)] += std::max(0.0, chance - ranked);
        }
    }
    SeasonOutcomes& week = _victoryPoints.week;
    week.clear();
    std::vector<double>& cells = _victoryPoints.weekCells;
    const bool isGrid = _victoryPoints.step > 0;
    const int perRankStep = _victoryPoints.cellsPerWeekRankStep;
    if (isGrid)
        std::ranges::fill(cells, 0.0);
    if (tops != nullptr)
        _victoryPoints.shownWeek = Distribution{};
    // Given a result, the chances are those of the part of the score that it leaves; without one, they add up to 1
    // exactly, as a week's distribution of a team without a game must.
    const double scale = total > 0 ? 1 / total : 1;
    bool isAny = false;
    for (int wins = 0; wins <= games; ++wins) {
        for (int rank = 0; rank <= ranks; ++rank) {
            const double chance = byWinsAndRank[at(wins, rank, ranks + 1)] * scale;
            if (!(chance > 0))
                continue;
            isAny = true;
            const double points = _victoryPoints.rankPoints[rank] + wins * rules.pointsPerWin;
            if (isGrid)
                cells.at(static_cast<std::size_t>(_victoryPoints.rankSteps[rank]) * perRankStep + wins) += chance;
            else
                week.push_back({points + wins * VictoryPointsToCome::WIN_SHARE, chance});
            if (tops != nullptr) {
                const int bin = wins < _victoryPoints.shownWins ? _victoryPoints.shownBins[at(wins, rank, ranks + 1)]
                                                                : binOf(points, *tops);
                _victoryPoints.shownWeek[bin] += chance;
            }
        }
    }
    if (isGrid) {
        if (!isAny)
            cells[0] = 1;
        return;
    }
    if (week.empty())
        week.push_back({0, 1});
    mergeEqualStandings(week);
}

/// The grids' step is the largest power of two of which the points of every rank and of a win are whole multiples, as
/// they are in the leagues seen; a league whose points fit none, or would need too large a grid, merges lists instead.
void CalculateRegSeasonResults::startVictoryPointGrids() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const VictoryPointRules& rules = league.victoryPointRules();
    VictoryPointsToCome& toCome = _victoryPoints;
    toCome.step = 0;
    constexpr std::size_t MOST_CELLS = std::size_t{1} << 15;
    int mostWins = 0;
    int mostGames = 0;
    int weeks = 0;
    for (int week = _firstWeek; week <= league.numRegSeasonWeeks(); ++week) {
        const int games = gamesPerTeam(week);
        mostWins += games;
        mostGames = std::max(mostGames, games);
        ++weeks;
    }
    if (weeks == 0 || !(mostWins * VictoryPointsToCome::WIN_SHARE < 1))
        return;
    const auto isMultipleOf = [](double value, double step) {
        const double steps = value / step;
        return value >= 0 && steps == std::floor(steps) && steps < 1e6;
    };
    const auto fits = [&](double candidate) {
        if (!isMultipleOf(rules.pointsPerWin, candidate))
            return false;
        for (int rank = 0; rank < _vpRanks; ++rank) {
            if (!isMultipleOf(victoryPointsForRank(rules, rank), candidate))
                return false;
        }
        return true;
    };
    double step = 0;
    for (double candidate = 64; candidate >= 1.0 / 64 && step == 0; candidate /= 2) {
        if (fits(candidate))
            step = candidate;
    }
    // Equal steps of victory points must stay apart by more than any season's wins.
    if (step == 0 || !(mostWins * VictoryPointsToCome::WIN_SHARE < step))
        return;
    toCome.rankSteps.assign(static_cast<std::size_t>(_vpRanks) + 1, 0);
    int mostRankSteps = 0;
    for (int rank = 0; rank < _vpRanks; ++rank) {
        toCome.rankSteps[rank] = static_cast<int>(victoryPointsForRank(rules, rank) / step);
        mostRankSteps = std::max(mostRankSteps, toCome.rankSteps[rank]);
    }
    const std::size_t cells = (static_cast<std::size_t>(mostRankSteps) * weeks + 1) * (mostWins + 1);
    if (cells > MOST_CELLS)
        return;
    toCome.step = step;
    toCome.stepsPerWin = static_cast<int>(rules.pointsPerWin / step);
    toCome.cellsPerRankStep = mostWins + 1;
    toCome.cellsPerWeekRankStep = mostGames + 1;
    toCome.weekCells.assign(static_cast<std::size_t>(mostRankSteps + 1) * (mostGames + 1), 0);
    toCome.grids.resize(teamCount());
    toCome.gridsIfWon.resize(teamCount());
    // One cell more, for the end of the last pair.
    for (VictoryPointGrid& grid : toCome.grids) {
        grid.chances.assign(cells + 1, 0);
        grid.chances[0] = 1;
        grid.first = 0;
        grid.last = 0;
    }
    toCome.added.chances.assign(cells + 1, 0);
}

/// Adds the week in `weekCells` to the totals of the grid: each of its cells moves a copy of the grid by its steps of
/// rank points and its wins. Every cell outside a grid's own is 0, as is every cell of `added` between weeks, so that
/// the copies are added two cells at a time to the end of a pair.
void CalculateRegSeasonResults::addToGrid(VictoryPointGrid& grid) {
    VictoryPointsToCome& toCome = _victoryPoints;
    const std::vector<double>& cells = toCome.weekCells;
    const auto perRankStep = static_cast<std::size_t>(toCome.cellsPerRankStep);
    const auto perWeekRankStep = static_cast<std::size_t>(toCome.cellsPerWeekRankStep);
    std::size_t lowest = SIZE_MAX;
    std::size_t highest = 0;
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        if (cells[cell] > 0) {
            const std::size_t offset = cell / perWeekRankStep * perRankStep + cell % perWeekRankStep;
            lowest = std::min(lowest, offset);
            highest = std::max(highest, offset);
        }
    }
    VictoryPointGrid& out = toCome.added;
    const std::size_t first = grid.first + lowest;
    const std::size_t last = grid.last + highest;
    const std::size_t pairs = (grid.last - grid.first) / 2 + 1;
    if (grid.first + 2 * pairs + highest > out.chances.size())
        throw std::out_of_range("A week's victory points fall outside the grid of the season's.");
    const double* const from = grid.chances.data() + grid.first;
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        const double chance = cells[cell];
        if (!(chance > 0))
            continue;
        const BinPair both = {chance, chance};
        double* const to =
            out.chances.data() + grid.first + cell / perWeekRankStep * perRankStep + cell % perWeekRankStep;
        for (std::size_t pair = 0; pair < pairs; ++pair) {
            BinPair was;
            BinPair moved;
            std::memcpy(&was, to + 2 * pair, sizeof was);
            std::memcpy(&moved, from + 2 * pair, sizeof moved);
            was += both * moved;
            std::memcpy(to + 2 * pair, &was, sizeof was);
        }
    }
    std::swap(grid.chances, out.chances);
    std::fill(out.chances.begin() + static_cast<std::ptrdiff_t>(grid.first),
              out.chances.begin() + static_cast<std::ptrdiff_t>(grid.last) + 1, 0.0);
    grid.first = first;
    grid.last = last;
}

/// The totals of a grid, the most first, each once; beyond `MOST_VALUES`, neighbours merged at their mean.
void CalculateRegSeasonResults::listGrid(const VictoryPointGrid& grid, SeasonOutcomes& totals) const {
    const VictoryPointsToCome& toCome = _victoryPoints;
    const int perRankStep = toCome.cellsPerRankStep;
    const int perWin = toCome.stepsPerWin;
    const auto first = static_cast<int>(grid.first);
    const auto last = static_cast<int>(grid.last);
    totals.clear();
    // A total of `steps` steps with `wins` wins lies in the cell of `steps - wins * perWin` rank steps, which lie
    // between those of the first and the last cell.
    const int firstRow = first / perRankStep;
    const int lastRow = last / perRankStep;
    for (int steps = lastRow + perWin * (perRankStep - 1); steps >= 0; --steps) {
        const int mostWins = perWin > 0 ? std::min(perRankStep - 1, steps / perWin) : perRankStep - 1;
        const int fewestWins = perWin > 0 ? std::max(0, (steps - lastRow + perWin - 1) / perWin) : 0;
        for (int wins = mostWins; wins >= fewestWins; --wins) {
            const int rankSteps = steps - wins * perWin;
            if (rankSteps < firstRow)
                continue;
            const int cell = rankSteps * perRankStep + wins;
            if (cell < first || cell > last || !(grid.chances[cell] > 0))
                continue;
            totals.push_back({steps * toCome.step + wins * VictoryPointsToCome::WIN_SHARE, grid.chances[cell]});
        }
    }
    if (totals.empty())
        totals.push_back({0, 1});
    mergeNeighbours(totals, VictoryPointsToCome::MOST_VALUES);
}

/// The week's victory points, unrounded, added to those that the team has to come: the standings compare them as they
/// are, so that a team that cannot catch up shows exactly 0, and a team whose rounded season is narrower than its own
/// still shows the seasons in which it is caught. Victory points come in few values, and the sums of a season's weeks
/// mostly meet again; beyond `MOST_VALUES_WHILE_ADDING` of them, neighbours are merged at their mean. Both lists run
/// from the most down, so each value of the week moves the whole list in its order, and the sums are merged in one
/// value at a time.
void CalculateRegSeasonResults::addExactVictoryPoints(SeasonOutcomes& toCome) {
    SeasonOutcomes& sums = _victoryPoints.sums;
    SeasonOutcomes& merged = _victoryPoints.merged;
    sums.clear();
    for (const SeasonOutcome& added : _victoryPoints.week) {
        // Room for every sum is made first, so that the loop writes through pointers that nothing can move.
        merged.resize(sums.size() + toCome.size());
        SeasonOutcome* out = merged.data();
        const SeasonOutcome* const first = out;
        const auto take = [&](double standing, double chance) {
            if (out != first && (out - 1)->standing == standing)
                (out - 1)->probability += chance;
            else
                *out++ = {standing, chance};
        };
        const SeasonOutcome* earlier = sums.data();
        const SeasonOutcome* const earlierEnd = earlier + sums.size();
        for (const SeasonOutcome& before : toCome) {
            const double standing = before.standing + added.standing;
            for (; earlier != earlierEnd && earlier->standing > standing; ++earlier)
                take(earlier->standing, earlier->probability);
            take(standing, before.probability * added.probability);
        }
        for (; earlier != earlierEnd; ++earlier)
            take(earlier->standing, earlier->probability);
        merged.resize(static_cast<std::size_t>(out - first));
        std::swap(sums, merged);
    }
    mergeNeighbours(sums, VictoryPointsToCome::MOST_VALUES_WHILE_ADDING);
    toCome.assign(sums.begin(), sums.end());
}

/// Halves a list of totals while it holds more than `most`, each pair of neighbours merged at its mean.
void CalculateRegSeasonResults::mergeNeighbours(SeasonOutcomes& totals, std::size_t most) {
    while (totals.size() > most) {
        std::size_t kept = 0;
        for (std::size_t index = 0; index < totals.size(); index += 2) {
            SeasonOutcome pair = totals[index];
            if (index + 1 < totals.size()) {
                const SeasonOutcome& next = totals[index + 1];
                const double chance = pair.probability + next.probability;
                if (chance > 0)
                    pair.standing = (pair.standing * pair.probability + next.standing * next.probability) / chance;
                pair.probability = chance;
            }
            totals[kept++] = pair;
        }
        totals.resize(kept);
    }
}

} // namespace tessellor
