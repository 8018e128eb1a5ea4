#include "simulator/playoffs.h"

#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "platform/numbers.h"
#include "simulator/calculator_store.h"
#include "simulator/distribution_math.h"
#include "simulator/pairing_fit.h"
#include "simulator/standings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tessellor {

namespace {

/// Two neighbouring values of an array.
BinPair twoAt(const double* values, int first) {
    BinPair both;
    std::memcpy(&both, &values[first], sizeof both);
    return both;
}

void zeroRow(PlayoffTable::value_type& row, int places) {
    row.resize(LeagueConfiguration::instance().numOfTeams());
    for (std::vector<double>& team : row)
        team.assign(places, 0);
}

double chanceOfSlot(const std::vector<double>& team, int slot) {
    return holds(team, slot) ? team[slot] : 0;
}

bool wonItsGame(int week, int team) {
    const std::vector<double>& results = LeagueConfiguration::instance().getWeeklyResult(week, team).winLoss;
    return !results.empty() && results.front() == WeeklyResults::WIN;
}

/// -1 when nobody is left.
int takeFirst(std::vector<int>& teams) {
    if (teams.empty())
        return -1;
    const int team = teams.front();
    teams.erase(teams.begin());
    return team;
}

/// Solves the system of `unknowns` equations whose augmented matrix, a row of coefficients and the right-hand side for
/// each, is `augmented`, by Gaussian elimination with partial pivoting; `augmented` is used up. False for a pivot of 0.
bool solveInPlace(std::vector<double>& augmented, int unknowns, std::vector<double>& solution) {
    const int width = unknowns + 1;
    double* const matrix = augmented.data();
    for (int pivot = 0; pivot < unknowns; ++pivot) {
        int best = pivot;
        for (int candidate = pivot + 1; candidate < unknowns; ++candidate) {
            if (std::abs(matrix[candidate * width + pivot]) > std::abs(matrix[best * width + pivot]))
                best = candidate;
        }
        if (!(std::abs(matrix[best * width + pivot]) > 0))
            return false;
        if (best != pivot) {
            for (int column = pivot; column < width; ++column)
                std::swap(matrix[pivot * width + column], matrix[best * width + column]);
        }
        for (int below = pivot + 1; below < unknowns; ++below) {
            const double factor = matrix[below * width + pivot] / matrix[pivot * width + pivot];
            if (factor == 0)
                continue;
            for (int column = pivot; column < width; ++column)
                matrix[below * width + column] -= factor * matrix[pivot * width + column];
        }
    }
    solution.resize(unknowns);
    for (int unknown = unknowns - 1; unknown >= 0; --unknown) {
        double rest = matrix[unknown * width + unknowns];
        for (int column = unknown + 1; column < unknowns; ++column)
            rest -= matrix[unknown * width + column] * solution[column];
        solution[unknown] = rest / matrix[unknown * width + unknown];
    }
    return std::ranges::all_of(solution, [](double value) { return std::isfinite(value); });
}

} // namespace

const PlayoffTable& CalculatePlayoffResults::run() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    resetTable();
    seed();
    walkBracket();
    for (const int week : league.allFutureWeeks()) {
        if (week > league.lastWeek() + 1)
            valueFutureSeason(week);
    }
    return _table;
}

/// Empties the rows that this league does not fill; the others keep their memory and are overwritten.
void CalculatePlayoffResults::resetTable() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const int lastBracketRow = league.lastWeek() + std::max(1, league.weeksPerPlayoffMatchup());
    _table.resize(std::max(WEEK_INDEXES, lastBracketRow + 1));
    for (int row = 0; row < std::ssize(_table); ++row) {
        const bool isBracket = row > league.numRegSeasonWeeks() && row <= lastBracketRow;
        if (!isBracket && !(row >= NEXT_YEAR_WEEK && contains(league.allFutureWeeks(), row)))
            _table[row].clear();
    }
}

/// Where the league has divisions, their leaders take the best seeds, in the order of their results, and the
/// wildcards the others.
void CalculatePlayoffResults::seed() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const int places = league.numPlayoffTeams();
    const int seedRow = league.numRegSeasonWeeks() + 1;
    Row& seeds = _table[seedRow];
    gatherOutcomes();
    const bool byDivision = places > 1 && league.divisionNames().size() > 1 && indexDivisions() > 1;
    const std::span<const int> divisions = byDivision ? std::span<const int>(_divisionOf) : std::span<const int>();
    // A team whose outcomes are its distribution's bins has no wins to tell its rivals' seasons by.
    const bool areOwn = std::ranges::all_of(_binOutcomes, &SeasonOutcomes::empty);
    _seasonPlaces.conditionOn(areOwn ? Variables::instance().rivalGames() : std::span<const RivalGames>());
    if (_outcomes.empty()) {
        seedByPooledResults();
    } else if (!gatherDecidingGames()) {
        _seasonPlaces.run(places, _outcomes, divisions, seeds);
    } else {
        playOutDecidingGames(places, divisions, seeds);
    }
    if (!_outcomes.empty() && _seasonPlaces.isCoupled())
        balanceSeeds(places, divisions, seeds);
    for (int laterWeek = 1; laterWeek < league.weeksPerPlayoffMatchup(); ++laterWeek)
        _table[seedRow + laterWeek] = seeds;
}

/// Each team's seeds, worked out with the seasons of the rivals it plays as its own outcome leaves them, come from
/// standings of their own, and together they take each seed a little more or less than once. So each seed is shared
/// out again in proportion, no team's chance of the playoffs goes above 1, and a team certain of its seed or of being
/// out keeps it, and one certain to get in stays so. Where divisions are seeded, the first seeds go to their leaders,
/// one to each division, and are shared out as `balanceLeaders` has it: a few of its turns in each round, which is all
/// the rounds need to move together, and then as many as the divisions need to hold, after which the rounds go on if
/// that left a team above 1. Where a few rounds do not settle, `settleSeeds` shares the seeds out at once.
void CalculatePlayoffResults::balanceSeeds(int places, std::span<const int> divisions, Row& seeds) {
    const int teams = static_cast<int>(_outcomes.size());
    const int leaderSeeds = divisions.empty() ? 0 : std::min(places, static_cast<int>(_divisionIDs.size()));
    _balance.isFixed.assign(teams, 0);
    _balance.isIn.assign(teams, 0);
    for (int team = 0; team < teams; ++team) {
        double sum = 0;
        bool isWhole = true;
        for (int place = 0; place < places; ++place) {
            sum += seeds[team][place];
            isWhole = isWhole && (seeds[team][place] == 0 || seeds[team][place] == 1);
        }
        _balance.isFixed[team] = sum == 0 || isWhole ? 1 : 0;
        _balance.isIn[team] = sum == 1 ? 1 : 0;
    }
    // Each wildcard's seed, taken once between the fixed teams and the others.
    const auto scaleWildcards = [&] {
        for (int place = leaderSeeds; place < places; ++place) {
            double fixed = 0;
            double free = 0;
            for (int team = 0; team < teams; ++team)
                (_balance.isFixed[team] != 0 ? fixed : free) += seeds[team][place];
            if (!(free > 0))
                continue;
            const double scale = std::max(0.0, 1 - fixed) / free;
            for (int team = 0; team < teams; ++team) {
                if (_balance.isFixed[team] == 0)
                    seeds[team][place] *= scale;
            }
        }
    };
    // Whether a team is above a whole chance, or one certain to get in is not at exactly 1, and so must be scaled.
    const auto isOff = [&](int team, double sum) {
        return _balance.isFixed[team] == 0 && (sum > 1 || (_balance.isIn[team] != 0 && sum != 1));
    };
    // Most leagues settle in a few rounds, where the divisions, settled at last, then leave every team as it was; where
    // they have not, the rounds would move ever more slowly towards where `settleSeeds` goes at once.
    const bool canSettle = leaderSeeds == 0 || places >= std::ssize(_divisionIDs);
    constexpr int MOST_ROUNDS = 60;
    constexpr int ROUNDS_BEFORE_SETTLING = 3;
    for (int round = 0; round < MOST_ROUNDS; ++round) {
        if (round == ROUNDS_BEFORE_SETTLING && canSettle && settleSeeds(places, leaderSeeds, divisions, seeds)) {
            scaleWildcards();
            break;
        }
        if (leaderSeeds > 0)
            balanceLeaders(places, divisions, seeds, QUICK_LEADS_TURNS);
        scaleWildcards();
        bool isMoved = false;
        for (int team = 0; team < teams && round + 1 < MOST_ROUNDS; ++team) {
            double sum = 0;
            for (int place = 0; place < places; ++place)
                sum += seeds[team][place];
            if (!isOff(team, sum))
                continue;
            isMoved = isMoved || std::abs(sum - 1) > 1e-15;
            for (int place = 0; place < places; ++place)
                seeds[team][place] /= sum;
        }
        if (isMoved)
            continue;
        if (leaderSeeds == 0)
            break;
        if (!balanceLeaders(places, divisions, seeds, FEW_LEADS_TURNS)) {
            if (canSettle && settleSeeds(places, leaderSeeds, divisions, seeds)) {
                scaleWildcards();
                break;
            }
            balanceLeaders(places, divisions, seeds, MOST_LEADS_TURNS);
        }
        bool areLeadersSettled = true;
        for (int team = 0; team < teams && areLeadersSettled; ++team) {
            double sum = 0;
            for (int place = 0; place < places; ++place)
                sum += seeds[team][place];
            areLeadersSettled = !isOff(team, sum) || std::abs(sum - 1) <= 1e-15;
        }
        if (areLeadersSettled)
            return;
    }
    if (leaderSeeds > 0)
        balanceLeaders(places, divisions, seeds, MOST_LEADS_TURNS);
}

/// Shares the seeds out at once where the rounds of `balanceSeeds` would take many: each free team's seeds become its
/// own times a factor of each seed, or of its division and each leader's seed, and, for a team that would otherwise go
/// above a whole chance or is certain to get in, a factor of its own that brings it to exactly 1. The factors are
/// found by Newton's method on their logarithms, where a team's own factor has a closed form; the teams that need one
/// are found in turns, as a team comes above 1 or one held to 1 would rather go below it. False, with the seeds as
/// they came, where the fixed teams leave nothing of a seed or a division, no free team may take it, or the factors do
/// not settle.
bool CalculatePlayoffResults::settleSeeds(int places, int leaderSeeds, std::span<const int> divisions, Row& seeds) {
    const int teams = static_cast<int>(_outcomes.size());
    const int divisionCount = leaderSeeds > 0 ? static_cast<int>(_divisionIDs.size()) : 0;
    Balance& balance = _balance;
    // The targets: each seed and each division less what the fixed teams take of it.
    balance.seedTargets.assign(places, 1);
    balance.divisionTargets.assign(divisionCount, 1);
    balance.sums.assign(places + divisionCount, 0);
    for (int team = 0; team < teams; ++team) {
        for (int place = 0; place < places; ++place) {
            const double chance = seeds[team][place];
            const bool isLeaders = place < leaderSeeds;
            if (balance.isFixed[team] != 0) {
                balance.seedTargets[place] -= chance;
                if (isLeaders)
                    balance.divisionTargets[divisions[team]] -= chance;
            } else {
                balance.sums[place] += chance;
                if (isLeaders)
                    balance.sums[places + divisions[team]] += chance;
            }
        }
    }
    double leaderTotal = 0;
    double divisionTotal = 0;
    for (int place = 0; place < places; ++place) {
        if (!(balance.sums[place] > 0) || !(balance.seedTargets[place] > 0))
            return false;
        leaderTotal += place < leaderSeeds ? balance.seedTargets[place] : 0;
    }
    for (int division = 0; division < divisionCount; ++division) {
        if (!(balance.sums[places + division] > 0) || !(balance.divisionTargets[division] > 0))
            return false;
        divisionTotal += balance.divisionTargets[division];
    }
    if (divisionCount > 0 && std::abs(leaderTotal - divisionTotal) > LEADS_TOLERANCE)
        return false;

    // The unknowns: the logarithms of the seeds' factors, those of the leaders' seeds but the last, whose factor stays
    // 1, then of the divisions'.
    const int unknowns = places + divisionCount - (divisionCount > 0 ? 1 : 0);
    const auto divisionUnknown = [&](int team) { return places - 1 + divisions[team]; };
    const auto seedUnknown = [&](int place) {
        return divisionCount == 0 || place < leaderSeeds - 1 ? place : place == leaderSeeds - 1 ? -1 : place - 1;
    };
    std::vector<double>& logs = balance.logs;
    std::vector<double>& trial = balance.trial;
    std::vector<double>& gradient = balance.gradient;
    std::vector<double>& step = balance.step;
    std::vector<double>& hessian = balance.hessian;
    std::vector<double>& factors = balance.factors;
    std::vector<double>& cells = balance.cells;
    std::vector<double>& shares = balance.shares;
    std::vector<char>& isHeld = balance.isHeld;
    logs.assign(unknowns, 0);
    trial.resize(unknowns);
    gradient.resize(unknowns);
    hessian.resize(static_cast<std::size_t>(unknowns) * (unknowns + 1));
    factors.resize(static_cast<std::size_t>(places) * std::max(1, divisionCount));
    cells.resize(static_cast<std::size_t>(teams) * places);
    shares.resize(unknowns);
    isHeld.assign(teams, 0);
    for (int team = 0; team < teams; ++team) {
        if (balance.isFixed[team] != 0)
            continue;
        double sum = 0;
        for (int place = 0; place < places; ++place)
            sum += seeds[team][place];
        isHeld[team] = balance.isIn[team] != 0 || sum > 1 ? 1 : 0;
    }
    // The factor of each seed, by division for the leaders' seeds; each team's seeds as scaled, in `cells`; and the
    // sum that Newton's method lowers, whose gradient is how far each seed and division is from its target.
    const auto scale = [&](const std::vector<double>& at) {
        for (int division = 0; division < std::max(1, divisionCount); ++division) {
            for (int place = 0; place < places; ++place) {
                const int unknown = seedUnknown(place);
                double exponent = unknown >= 0 ? at[unknown] : 0;
                if (place < leaderSeeds)
                    exponent += at[places - 1 + division];
                factors[division * places + place] = std::exp(exponent);
            }
        }
        double value = 0;
        for (int team = 0; team < teams; ++team) {
            if (balance.isFixed[team] != 0)
                continue;
            const double* const factor = &factors[(divisionCount > 0 ? divisions[team] : 0) * places];
            double* const cell = &cells[static_cast<std::size_t>(team) * places];
            double sum = 0;
            for (int place = 0; place < places; ++place) {
                cell[place] = seeds[team][place] * factor[place];
                sum += cell[place];
            }
            if (isHeld[team] != 0) {
                for (int place = 0; place < places; ++place)
                    cell[place] /= sum;
                value += 1 + std::log(sum);
            } else {
                value += sum;
            }
        }
        for (int place = 0; place < places; ++place) {
            if (const int unknown = seedUnknown(place); unknown >= 0)
                value -= balance.seedTargets[place] * at[unknown];
        }
        for (int division = 0; division < divisionCount; ++division)
            value -= balance.divisionTargets[division] * at[places - 1 + division];
        return value;
    };

    constexpr int MOST_CHANGES = 40;
    constexpr int MOST_STEPS = 40;
    // Where the steps stop gaining, how far off is near enough: the seeds and divisions are then made exact by
    // scaling, which moves each team by as little.
    constexpr double SETTLED = 1e-14;
    constexpr double NEAR_ENOUGH = 1e-12;
    constexpr double BEYOND = 1e-13;
    constexpr double RIDGE = 1e-12;
    // How far each seed and division is from its target, as the gradient of that sum at the factors last scaled to;
    // the farthest.
    const auto measure = [&] {
        std::fill(gradient.begin(), gradient.end(), 0.0);
        for (int team = 0; team < teams; ++team) {
            if (balance.isFixed[team] != 0)
                continue;
            const double* const cell = &cells[static_cast<std::size_t>(team) * places];
            for (int place = 0; place < places; ++place) {
                if (const int unknown = seedUnknown(place); unknown >= 0)
                    gradient[unknown] += cell[place];
                if (place < leaderSeeds)
                    gradient[divisionUnknown(team)] += cell[place];
            }
        }
        for (int place = 0; place < places; ++place) {
            if (const int unknown = seedUnknown(place); unknown >= 0)
                gradient[unknown] -= balance.seedTargets[place];
        }
        for (int division = 0; division < divisionCount; ++division)
            gradient[places - 1 + division] -= balance.divisionTargets[division];
        double worst = 0;
        for (const double off : gradient)
            worst = std::max(worst, std::abs(off));
        return worst;
    };
    // The Hessian at the factors last scaled to, beside the negated gradient, with a little of the identity added:
    // where every free team is held to 1, scaling all seeds alike leaves the sum as it is.
    const int width = unknowns + 1;
    const auto buildHessian = [&] {
        std::fill(hessian.begin(), hessian.end(), 0.0);
        for (int team = 0; team < teams; ++team) {
            if (balance.isFixed[team] != 0)
                continue;
            const double* const cell = &cells[static_cast<std::size_t>(team) * places];
            const int ownDivision = divisionCount > 0 ? divisionUnknown(team) : -1;
            std::fill(shares.begin(), shares.end(), 0.0);
            for (int place = 0; place < places; ++place) {
                const double chance = cell[place];
                const int ofSeed = seedUnknown(place);
                const int ofDivision = place < leaderSeeds ? ownDivision : -1;
                for (const int first : {ofSeed, ofDivision}) {
                    if (first < 0)
                        continue;
                    shares[first] += chance;
                    for (const int second : {ofSeed, ofDivision}) {
                        if (second >= 0)
                            hessian[first * width + second] += chance;
                    }
                }
            }
            if (isHeld[team] == 0)
                continue;
            for (int first = 0; first < unknowns; ++first) {
                if (shares[first] == 0)
                    continue;
                for (int second = 0; second < unknowns; ++second)
                    hessian[first * width + second] -= shares[first] * shares[second];
            }
        }
        double largest = 0;
        for (int unknown = 0; unknown < unknowns; ++unknown)
            largest = std::max(largest, hessian[unknown * width + unknown]);
        for (int unknown = 0; unknown < unknowns; ++unknown) {
            hessian[unknown * width + unknown] += RIDGE * largest;
            hessian[unknown * width + unknowns] = -gradient[unknown];
        }
    };

    bool isSettled = false;
    for (int change = 0; change < MOST_CHANGES && !isSettled; ++change) {
        double value = scale(logs);
        double worst = measure();
        bool isFitted = false;
        for (int iteration = 0; iteration < MOST_STEPS && !isFitted; ++iteration) {
            if (worst <= SETTLED) {
                isFitted = true;
                break;
            }
            buildHessian();
            if (!solveInPlace(hessian, unknowns, step))
                return false;
            double slope = 0;
            for (int unknown = 0; unknown < unknowns; ++unknown)
                slope += gradient[unknown] * step[unknown];
            if (!(slope < 0)) {
                isFitted = worst <= NEAR_ENOUGH;
                break;
            }
            // The whole step where it lowers the sum enough or halves how far off the targets are, else halved until
            // it does.
            bool isTaken = false;
            double reached = worst;
            for (double length = 1; length > 1e-6 && !isTaken; length /= 2) {
                for (int unknown = 0; unknown < unknowns; ++unknown)
                    trial[unknown] = logs[unknown] + length * step[unknown];
                const double tried = scale(trial);
                reached = measure();
                if (tried <= value + 1e-4 * length * slope || reached < worst / 2) {
                    std::swap(logs, trial);
                    value = tried;
                    isTaken = true;
                }
            }
            if (!isTaken) {
                value = scale(logs);
                worst = measure();
                isFitted = worst <= NEAR_ENOUGH;
                break;
            }
            const double before = worst;
            worst = reached;
            if (!(worst < before / 2) && worst <= NEAR_ENOUGH)
                isFitted = true;
        }
        if (!isFitted)
            return false;
        // A free team above a whole chance is held to 1 from now on, and one held to 1 that would rather go below it
        // is let go.
        isSettled = true;
        for (int team = 0; team < teams; ++team) {
            if (balance.isFixed[team] != 0)
                continue;
            const double* const factor = &factors[(divisionCount > 0 ? divisions[team] : 0) * places];
            double sum = 0;
            for (int place = 0; place < places; ++place)
                sum += seeds[team][place] * factor[place];
            if (isHeld[team] == 0 && sum > 1 + BEYOND) {
                isHeld[team] = 1;
                isSettled = false;
            } else if (isHeld[team] != 0 && balance.isIn[team] == 0 && sum < 1 - BEYOND) {
                isHeld[team] = 0;
                isSettled = false;
            }
        }
    }
    if (!isSettled)
        return false;
    for (int team = 0; team < teams; ++team) {
        if (balance.isFixed[team] == 0)
            std::copy_n(&cells[static_cast<std::size_t>(team) * places], places, seeds[team].begin());
    }
    return true;
}

/// The leaders' seeds, by division and seed, summed over the teams whose seeds may move: each is taken once, and each
/// division takes them once between its teams where there are as many places as divisions or more, at most once where
/// there are fewer. Seeds and divisions are scaled by turns on those few sums, the seeds last, until the divisions'
/// hold too; each team's chance of a seed then moves as its division's sum there.
bool CalculatePlayoffResults::balanceLeaders(int places, std::span<const int> divisions, Row& seeds, int mostTurns) {
    const int teams = static_cast<int>(_outcomes.size());
    const int divisionCount = static_cast<int>(_divisionIDs.size());
    const int leaderSeeds = std::min(places, divisionCount);
    const bool isEveryDivisionSeeded = places >= divisionCount;
    Balance& balance = _balance;
    balance.sums.assign(static_cast<std::size_t>(divisionCount) * leaderSeeds, 0);
    balance.divisionTargets.assign(divisionCount, 1);
    balance.seedTargets.assign(leaderSeeds, 1);
    for (int team = 0; team < teams; ++team) {
        const int division = divisions[team];
        for (int place = 0; place < leaderSeeds; ++place) {
            const double chance = seeds[team][place];
            if (balance.isFixed[team] != 0) {
                balance.divisionTargets[division] -= chance;
                balance.seedTargets[place] -= chance;
            } else {
                balance.sums[division * leaderSeeds + place] += chance;
            }
        }
    }
    for (double& target : balance.divisionTargets)
        target = std::max(0.0, target);
    for (double& target : balance.seedTargets)
        target = std::max(0.0, target);
    balance.scaled = balance.sums;
    double* const cells = balance.scaled.data();
    bool isSettled = false;
    for (int turn = 0; turn < mostTurns; ++turn) {
        bool isOff = false;
        for (int division = 0; division < divisionCount && turn > 0; ++division) {
            double sum = 0;
            for (int place = 0; place < leaderSeeds; ++place)
                sum += cells[division * leaderSeeds + place];
            const double target = balance.divisionTargets[division];
            if (!(sum > 0) || (isEveryDivisionSeeded ? std::abs(sum - target) <= LEADS_TOLERANCE : sum <= target))
                continue;
            isOff = true;
            for (int place = 0; place < leaderSeeds; ++place)
                cells[division * leaderSeeds + place] *= target / sum;
        }
        isSettled = turn > 0 && !isOff;
        if (isSettled)
            break;
        for (int place = 0; place < leaderSeeds; ++place) {
            double sum = 0;
            for (int division = 0; division < divisionCount; ++division)
                sum += cells[division * leaderSeeds + place];
            if (!(sum > 0))
                continue;
            for (int division = 0; division < divisionCount; ++division)
                cells[division * leaderSeeds + place] *= balance.seedTargets[place] / sum;
        }
    }
    for (int team = 0; team < teams; ++team) {
        if (balance.isFixed[team] != 0)
            continue;
        const int division = divisions[team];
        for (int place = 0; place < leaderSeeds; ++place) {
            const double sum = balance.sums[division * leaderSeeds + place];
            if (sum > 0)
                seeds[team][place] *= balance.scaled[division * leaderSeeds + place] / sum;
        }
    }
    return isSettled;
}

/// The real teams' outcomes, from their distributions' bins where the regular season gave nothing finer.
void CalculatePlayoffResults::gatherOutcomes() {
    const Variables& variables = Variables::instance();
    const std::span<const Distribution> results = variables.RegSeasonProbs();
    const std::span<const SeasonOutcomes> outcomes = variables.RegSeasonOutcomes();
    const int teams = std::min(LeagueConfiguration::instance().numOfTeams(), static_cast<int>(results.size()));
    // Where the regular season gave no team outcomes, the seeds come from the pooled results.
    const bool hasOutcomes = std::ranges::any_of(outcomes.first(std::min<std::size_t>(outcomes.size(), teams)),
                                                 [](const SeasonOutcomes& team) { return !team.empty(); });
    _outcomes.resize(hasOutcomes ? teams : 0);
    _binOutcomes.resize(_outcomes.size());
    for (int team = 0; team < std::ssize(_outcomes); ++team) {
        if (holds(outcomes, team) && !outcomes[team].empty()) {
            _outcomes[team] = &outcomes[team];
            _binOutcomes[team].clear();
        } else {
            outcomesOfBins(results[team], _binOutcomes[team]);
            _outcomes[team] = &_binOutcomes[team];
        }
    }
}

/// Lays the teams' results along one axis and cuts it into places, the leaders of the divisions first where there are
/// divisions. Before a points season, with every team's total on one grid and the whole season to come, this agrees
/// with played seasons about as well as working out each place does, at a fraction of the cost.
void CalculatePlayoffResults::seedByPooledResults() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const std::span<const Distribution> outcomes = Variables::instance().RegSeasonProbs();
    const int places = league.numPlayoffTeams();
    Row& seeds = _table[league.numRegSeasonWeeks() + 1];
    if (places > 1 && league.divisionNames().size() > 1 && F7(outcomes)) {
        const int leaderSeeds = std::min(places, static_cast<int>(_divisions.size()));
        F9::run(leaderSeeds, _leading, true, seeds);
        if (places > leaderSeeds)
            F9::run(places - leaderSeeds, _wildcards, true, _wildcardRanks);
        for (int team = 0; team < std::ssize(seeds); ++team) {
            seeds[team].resize(places, 0);
            for (int wildcard = 0; leaderSeeds + wildcard < places; ++wildcard)
                seeds[team][leaderSeeds + wildcard] = _wildcardRanks[team][wildcard];
        }
    } else {
        F9::run(places, outcomes, true, seeds);
    }
}

/// Divides each team's results into the part with which it leads its division and the part with which it takes a
/// wildcard, which the best of the others do. False, with nothing divided, when fewer than two divisions hold a team.
bool CalculatePlayoffResults::F7(std::span<const Distribution> outcomes) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    outcomes = outcomes.first(std::min<std::size_t>(outcomes.size(), league.numOfTeams()));
    tallyDivisions(outcomes);
    if (_divisions.size() < 2)
        return false;

    Distribution wildcardShare{};
    double wildcards = std::max(0, league.numPlayoffTeams() - static_cast<int>(_divisions.size()));
    for (int bin = MAX_BIN; bin >= 0 && wildcards > 0; --bin) {
        double contenders = 0;
        for (const Division& division : _divisions)
            contenders += division.teams[bin] - division.leaders[bin];
        wildcardShare[bin] = contenders > wildcards ? wildcards / contenders : 1;
        wildcards -= contenders;
    }

    for (Division& division : _divisions) {
        for (int bin = 0; bin < BINS; ++bin) {
            const double teams = division.teams[bin];
            const double leaders = division.leaders[bin];
            division.leadingPart[bin] = teams > 0 ? leaders / teams : 0;
            division.wildcardPart[bin] = teams > 0 ? (teams - leaders) * wildcardShare[bin] / teams : 0;
        }
    }
    _leading.resize(outcomes.size());
    _wildcards.resize(outcomes.size());
    for (int team = 0; team < std::ssize(outcomes); ++team) {
        const Division& division = _divisions[_divisionOf[team]];
        for (int bin = 0; bin < BINS; ++bin) {
            _leading[team][bin] = outcomes[team][bin] * division.leadingPart[bin];
            _wildcards[team][bin] = outcomes[team][bin] * division.wildcardPart[bin];
        }
    }
    return true;
}

/// Only divisions that hold a team count.
void CalculatePlayoffResults::tallyDivisions(std::span<const Distribution> outcomes) {
    const std::vector<Team>& teams = LeagueConfiguration::instance().teams();
    _divisions.clear();
    _divisionOf.resize(outcomes.size());
    for (int team = 0; team < std::ssize(outcomes); ++team) {
        const int id = teams[team].divisionID;
        const auto known = std::ranges::find(_divisions, id, &Division::id);
        _divisionOf[team] = static_cast<int>(known - _divisions.begin());
        Division& division = known != _divisions.end() ? *known : _divisions.emplace_back(Division{.id = id});
        for (int bin = 0; bin < BINS; ++bin)
            division.teams[bin] += outcomes[team][bin];
    }
    for (Division& division : _divisions) {
        double leadLeft = 1;
        for (int bin = MAX_BIN; bin >= 0; --bin) {
            division.leaders[bin] = std::min(leadLeft, division.teams[bin]);
            leadLeft -= division.leaders[bin];
        }
    }
}

/// Whether the last week has games to play out, each between two real teams with outcomes for a win.
bool CalculatePlayoffResults::gatherDecidingGames() {
    const Variables& variables = Variables::instance();
    const std::span<const DecidingGame> games = variables.decidingGames();
    const std::span<const SeasonOutcomes> ifWon = variables.RegSeasonOutcomesIfWon();
    const auto isReady = [&](int team) {
        return team >= 0 && team < std::ssize(_outcomes) && holds(ifWon, team) && !ifWon[team].empty();
    };
    if (games.empty())
        return false;
    return std::ranges::all_of(games,
                               [&](const DecidingGame& game) { return isReady(game.home) && isReady(game.away); });
}

/// The last week's games are weighed in with both their ways; a game that is certain has only one way to go, so a
/// team that is certainly in or out stays so exactly.
void CalculatePlayoffResults::playOutDecidingGames(int places, std::span<const int> divisions, Row& seeds) {
    const Variables& variables = Variables::instance();
    const std::span<const SeasonOutcomes> ifWon = variables.RegSeasonOutcomesIfWon();
    _scenarioIfWon.assign(_outcomes.size(), nullptr);
    for (const DecidingGame& game : variables.decidingGames()) {
        _scenarioIfWon[game.home] = &ifWon[game.home];
        _scenarioIfWon[game.away] = &ifWon[game.away];
    }
    _seasonPlaces.run(places, _outcomes, _scenarioIfWon, variables.decidingGames(), divisions, seeds);
}

/// Numbers the divisions that hold a team from 0, in the order of their first teams; gives how many there are.
int CalculatePlayoffResults::indexDivisions() {
    const std::vector<Team>& teams = LeagueConfiguration::instance().teams();
    _divisionIDs.clear();
    _divisionOf.resize(_outcomes.size());
    for (int team = 0; team < std::ssize(_outcomes); ++team) {
        const int id = teams[team].divisionID;
        const auto known = std::ranges::find(_divisionIDs, id);
        _divisionOf[team] = static_cast<int>(known - _divisionIDs.begin());
        if (known == _divisionIDs.end())
            _divisionIDs.push_back(id);
    }
    return static_cast<int>(_divisionIDs.size());
}

/// A round of several weeks is one game for each pair, decided by the points of all its weeks: the chances of a round
/// are held under its first week, whose row holds the slots as the round starts and whose row a round later the slots
/// after it. The rows of the round's other weeks repeat those.
void CalculatePlayoffResults::walkBracket() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const int roundWeeks = std::max(1, league.weeksPerPlayoffMatchup());
    const int firstWeek = league.numRegSeasonWeeks() + 1;
    // After the season the final says who won. If it cannot be read, that is no reason to refuse the league any more.
    const bool isOver = league.nflWeek() > league.lastWeek();
    const int latestWeek = isOver ? league.lastWeek() : league.nflWeek();
    chooseSeedOrder();

    int entrants = league.numPlayoffTeams();
    int firstRoundByes = 0;
    for (int week = firstWeek; week <= league.lastWeek(); week += roundWeeks) {
        const int roundsAfter = (league.lastWeek() - week) / roundWeeks;
        Round round{entrants, std::max(0, entrants - (1 << roundsAfter))};
        if (week <= league.nflWeek() && league.hasMatchupList(week)) {
            // Every round that has begun holds the teams that its schedule shows, so that the seeds are those whom the
            // bracket took in; only the latest round decides what is to come, and so it must fit.
            round.games = std::min(round.games, static_cast<int>(league.getMatchups(week).size()));
            const bool isLatest = week <= latestWeek && latestWeek < week + roundWeeks;
            const bool fits = focusPlayoffScenario(week, round, week == firstWeek ? round.byes() : firstRoundByes);
            if (isLatest && !fits && !isOver)
                throw PlayoffError();
        }
        for (int later = 1; later < roundWeeks; ++later)
            _table[week + later] = _table[week];
        playWeek(week, round);

        if (week == firstWeek)
            firstRoundByes = round.byes();
        entrants = round.survivors();
    }
    const int titleRow = league.lastWeek() + 1;
    for (int later = 1; later < roundWeeks; ++later)
        _table[titleRow + later] = _table[titleRow];
}

/// The order in which the teams are seeded: the league's own, unless the first round's games show that the site seeded
/// them by another of the orders that sites use, which the bracket then follows.
void CalculatePlayoffResults::chooseSeedOrder() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const int week = league.numRegSeasonWeeks() + 1;
    _seedOrder = winCriterion();
    _isSeedingKnown = false;
    _isScheduleOverfull = false;
    if (week > league.nflWeek() || !league.hasMatchupList(week))
        return;
    const int entrants = league.numPlayoffTeams();
    const int roundsAfter = (league.lastWeek() - week) / std::max(1, league.weeksPerPlayoffMatchup());
    const Round round{entrants, std::max(0, entrants - (1 << roundsAfter))};
    const WeekMatchups& games = league.getMatchups(week);
    _isScheduleOverfull = std::ranges::count_if(games, [](const auto& game) { return game.has_value(); }) > round.games;
    for (const WinCriterion order : {winCriterion(), WinCriterion::Wins, WinCriterion::FantasyPoints}) {
        sortBySeed(_standings, order);
        if (std::ssize(_standings) < entrants)
            return;
        bool fits = true;
        for (int slot = 0; fits && slot < round.survivors(); ++slot) {
            const int team = _standings[slot].team;
            if (slot < round.byes())
                fits = !hasGame(week, team);
            else
                fits = firstOpponent(week, team) == _standings[round.opponentOf(slot)].team;
        }
        if (fits) {
            _seedOrder = order;
            _isSeedingKnown = true;
            return;
        }
    }
}

/// Whether the team won its game of the round that starts in the week: by the site's result where a round is one week,
/// else by its points over the round's weeks.
bool CalculatePlayoffResults::wonItsRound(int week, int team) const {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const int roundWeeks = std::max(1, league.weeksPerPlayoffMatchup());
    if (roundWeeks == 1)
        return wonItsGame(week, team);
    const std::optional<int> opponent = firstOpponent(week, team);
    if (!opponent)
        return false;
    double own = 0;
    double theirs = 0;
    for (int played = week; played < week + roundWeeks; ++played) {
        own += playedPoints(played, team);
        theirs += playedPoints(played, *opponent);
    }
    return own != theirs ? own > theirs : wonItsGame(week + roundWeeks - 1, team);
}

/// Divides the teams that are still in the playoffs in a round under way by whether they have a game, best seed first.
/// In the first round they are the seeds, where the site's seeding is known, or else every team.
void CalculatePlayoffResults::listTeamsStillIn(int week, int firstRoundByes) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const int roundWeeks = std::max(1, league.weeksPerPlayoffMatchup());
    const int round = (week - league.numRegSeasonWeeks() - 1) / roundWeeks;
    const int roundBefore = week - roundWeeks;

    sortBySeed(_standings, _seedOrder);
    _resting.clear();
    _playing.clear();
    int byesLeft = round == 1 ? firstRoundByes : 0;
    for (int place = 0; place < std::ssize(_standings); ++place) {
        const int team = _standings[place].team;
        const bool hadBye = byesLeft > 0 && hasGame(week, team) && !hasGame(roundBefore, team);
        if (hadBye)
            --byesLeft;
        const bool isSeed = !(_isSeedingKnown || _isScheduleOverfull) || place < league.numPlayoffTeams();
        if (!((round == 0 && isSeed) || hadBye || (round > 0 && wonItsRound(roundBefore, team))))
            continue;
        const bool rests = _isScheduleOverfull && round == 0 ? place < firstRoundByes : !hasGame(week, team);
        (rests ? _resting : _playing).push_back(team);
    }
}

/// Replaces the week's row by the teams that are really left, in the slots that match the schedule. False, and the row
/// stays, when they do not fill the bracket.
bool CalculatePlayoffResults::focusPlayoffScenario(int week, Round round, int firstRoundByes) {
    listTeamsStillIn(week, firstRoundByes);
    zeroRow(_scenario, round.entrants);
    for (int slot = 0; slot < round.survivors(); ++slot) {
        const bool isBye = slot < round.byes();
        const int team = takeFirst(isBye ? _resting : _playing);
        if (!holds(_scenario, team))
            return false;
        _scenario[team][slot] = 1;
        if (isBye)
            continue;

        // Where the week lists more games than the bracket holds, a seed whose game is not with another seed meets the
        // one that the bracket gives it.
        int opponent = firstOpponent(week, team).value_or(-1);
        if (_isScheduleOverfull && !contains(_playing, opponent))
            opponent = _playing.empty() ? -1 : _playing.back();
        if (!holds(_scenario, opponent))
            return false;
        std::erase(_playing, opponent);
        _scenario[opponent][round.opponentOf(slot)] = 1;
    }
    _table[week] = _scenario;
    return true;
}

void CalculatePlayoffResults::playWeek(int week, Round round) {
    const Row& before = _table[week];
    Row& after = _table[week + LeagueConfiguration::instance().weeksPerPlayoffMatchup()];
    // Every chance of the row is worked out below where the row before has every team, so it only takes its shape.
    const int realTeams = LeagueConfiguration::instance().numOfTeams();
    if (std::ssize(before) >= realTeams) {
        after.resize(realTeams);
        for (std::vector<double>& team : after)
            team.resize(round.survivors());
    } else {
        zeroRow(after, round.survivors());
    }
    _teams = static_cast<int>(std::min(before.size(), after.size()));
    const int teams = _teams;
    lookUpChances(week);

    for (int slot = 0; slot < round.survivors(); ++slot) {
        if (slot < round.byes()) {
            for (int team = 0; team < teams; ++team)
                after[team][slot] = chanceOfSlot(before[team], slot);
            continue;
        }
        const int opposite = round.opponentOf(slot);
        _rivals.clear();
        double* const holds = _holds.data();
        double* const opponents = _opposite.data();
        for (int team = 0; team < teams; ++team) {
            holds[team] = chanceOfSlot(before[team], slot);
            opponents[team] = chanceOfSlot(before[team], opposite);
        }
        for (int team = 0; team < teams; ++team) {
            if (opponents[team] != 0)
                _rivals.push_back(team);
        }
        _slot.assign(teams, 0);
        if (const int certain = teamInEveryMeeting(); certain >= 0) {
            playAround(certain);
        } else {
            pairSlot();
            playSlot();
        }
        const double* const chances = _slot.data();
        for (int team = 0; team < teams; ++team)
            after[team][slot] = chances[team];
    }
}

/// Points at each team's chances of the week where every opponent's is held, and copies them elsewhere, those that are
/// not held as NaN.
void CalculatePlayoffResults::lookUpChances(int week) {
    const Variables& variables = Variables::instance();
    const int teams = _teams;
    _chanceRows.resize(teams);
    _chances.resize(static_cast<std::size_t>(teams) * teams);
    _holds.resize(teams);
    _opposite.resize(teams);
    _hasFiniteChances.clear();
    for (int team = 0; team < teams; ++team) {
        const std::span<const double> held = variables.getPlayoffWinProbs(week, team);
        if (std::ssize(held) >= teams) {
            _chanceRows[team] = held.data();
            continue;
        }
        double* const chances = &_chances[static_cast<std::size_t>(team) * teams];
        std::copy(held.begin(), held.end(), chances);
        std::fill(chances + held.size(), chances + teams, NaN);
        _chanceRows[team] = chances;
    }
}

/// Who meets whom in the slot's game, as `fitPairing` pairs them. A team that is certain to hold one of the two slots
/// is met by `playAround` instead.
void CalculatePlayoffResults::pairSlot() {
    _holdWeights.resize(_teams);
    _oppositeWeights.resize(_teams);
    fitPairing(std::span(_holds).first(_teams), std::span(_opposite).first(_teams), _holdWeights, _oppositeWeights);
}

/// A team that holds one of the two slots for certain meets whoever holds the other, and each of them meets it: the
/// games of the slot are those of that team.
void CalculatePlayoffResults::playAround(int certain) {
    const int teams = _teams;
    double* const slot = _slot.data();
    const double* const chances = chancesOf(certain);
    for (int team = 0; team < teams; ++team) {
        if (team == certain)
            continue;
        if (const double meeting = _opposite[team]; meeting != 0) {
            slot[certain] += meeting * chances[team];
            slot[team] += meeting * (1 - chances[team]);
        }
        if (const double meeting = _holds[team]; meeting != 0) {
            slot[team] += meeting * chancesOf(team)[certain];
            slot[certain] += meeting * (1 - chancesOf(team)[certain]);
        }
    }
}

/// A team whose chances of the slot and of the opposite one add up to all of either: it is in every meeting. -1 for
/// none.
int CalculatePlayoffResults::teamInEveryMeeting() const {
    double holdSum = 0;
    double oppositeSum = 0;
    for (int team = 0; team < _teams; ++team) {
        holdSum += _holds[team];
        oppositeSum += _opposite[team];
    }
    const double whole = std::max(holdSum, oppositeSum) * (1 - CERTAIN);
    for (int team = 0; team < _teams; ++team) {
        if (_holds[team] + _opposite[team] >= whole && whole > 0)
            return team;
    }
    return -1;
}

/// Each team's games for the slot, in the order of the teams, against the teams of the opposite slot as `pairSlot`
/// pairs them.
void CalculatePlayoffResults::playSlot() {
    const int teams = _teams;
    const double* const opposite = _oppositeWeights.data();
    double* const slot = _slot.data();
    const bool hasOutsiders = std::ssize(_rivals) < teams;
    for (int team = 0; team < teams; ++team) {
        const double weight = _holdWeights[team];
        if (weight == 0)
            continue;
        const double* const chances = chancesOf(team);

        // Only this team's games add to its own sum while it is being played.
        double own = slot[team];
        const auto meet = [&](int opponent) {
            const double meeting = weight * opposite[opponent];
            own += meeting * chances[opponent];
            slot[opponent] += meeting * (1 - chances[opponent]);
        };
        if (hasOutsiders && std::isfinite(weight) && hasFiniteChances(team)) {
            // An opponent who never holds the opposite slot adds exactly 0 to both sums while the weight and its
            // chance are finite, and a sum that starts at +0 is never -0, so leaving it out changes no bit.
            for (const int opponent : _rivals) {
                if (opponent != team)
                    meet(opponent);
            }
        } else {
            // Every other team, in their order, two at a time: the team's own sum takes both terms in that order, and
            // each opponent's sum its one term, each as on its own. A team does not meet itself: were that meeting
            // finite, with a chance of 0 it would add a 0 to its own sum, which for the same reason changes no bit.
            const BinPair weights{weight, weight};
            const auto meetAll = [&](int first, int last) {
                int opponent = first;
                for (; opponent + 1 < last; opponent += 2) {
                    const BinPair meetings = weights * twoAt(opposite, opponent);
                    const BinPair chance = twoAt(chances, opponent);
                    const BinPair won = meetings * chance;
                    own += won[0];
                    own += won[1];
                    const BinPair sums = twoAt(slot, opponent) + meetings * (1 - chance);
                    std::memcpy(&slot[opponent], &sums, sizeof sums);
                }
                if (opponent < last)
                    meet(opponent);
            };
            meetAll(0, team);
            meetAll(team + 1, teams);
        }
        slot[team] = own;
    }
}

/// Whether the team's chance against each other team is held and finite; worked out once a week.
bool CalculatePlayoffResults::hasFiniteChances(int team) {
    if (_hasFiniteChances.empty()) {
        for (int each = 0; each < _teams; ++each) {
            const double* const chances = chancesOf(each);
            bool isFinite = true;
            for (int opponent = 0; isFinite && opponent < _teams; ++opponent)
                isFinite = opponent == each || std::isfinite(chances[opponent]);
            _hasFiniteChances.push_back(isFinite ? 1 : 0);
        }
    }
    return _hasFiniteChances[team] != 0;
}

/// A season without a schedule is worth its points rank, with weights that fall evenly from first to last place.
void CalculatePlayoffResults::valueFutureSeason(int week) {
    const int teams = LeagueConfiguration::instance().numOfTeams();
    F9::run(teams, Variables::instance().getTeamDists(week), true, _futureRanks);
    zeroRow(_table[week], 1);
    for (int team = 0; team < std::ssize(_futureRanks); ++team) {
        for (int rank = 0; rank < teams; ++rank)
            _table[week][team][0] += _futureRanks[team][rank] * (2 * (teams - rank) - 1) / (teams * teams);
    }
}

} // namespace tessellor
