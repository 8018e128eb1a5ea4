#include "simulator/distribution_math.h"

#include "league/results/projections.h"
#include "league/setup/league_configuration.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

namespace tessellor {

namespace {

constexpr int CACHE_FACTOR = 1000;
/// From here on the distribution function is 1 to the last bit.
constexpr int LAST_THOUSANDTH = 8600;

/// Abramowitz and Stegun, formula 7.1.26, for z >= 0.
double errorFunction(double z) {
    constexpr double A1 = 0.254829592;
    constexpr double A2 = -0.284496736;
    constexpr double A3 = 1.421413741;
    constexpr double A4 = -1.453152027;
    constexpr double A5 = 1.061405429;
    constexpr double P = 0.3275911;
    const double t = 1 / (1 + P * z);
    return 1 - ((((A5 * t + A4) * t + A3) * t + A2) * t + A1) * t * std::exp(-z * z);
}

/// By thousandths of x, the probability between 0 and x.
const std::vector<double>& halfBellTable() {
    static const std::vector<double> table = [] {
        std::vector<double> values(LAST_THOUSANDTH + 1);
        for (int key = 0; key <= LAST_THOUSANDTH; ++key)
            values[key] = 0.5 * errorFunction(key / (CACHE_FACTOR * std::numbers::sqrt2));
        return values;
    }();
    return table;
}

} // namespace

double NormDistTable::phi(double x) {
    const double thousandths = std::isnan(x) ? 0 : std::abs(x) * CACHE_FACTOR + 0.5;
    const int key = static_cast<int>(std::min<double>(thousandths, LAST_THOUSANDTH));
    const double halfBell = halfBellTable()[key];
    return x < 0 && key > 0 ? 0.5 - halfBell : 0.5 + halfBell;
}

double F10(const Distribution& probabilities, const BinValues& binValues) {
    return std::transform_reduce(probabilities.begin(), probabilities.end(), binValues.begin(), 0.0);
}

Moments momentsOf(const Distribution& probabilities, const BinValues& binValues) {
    double mean = 0;
    double square = 0;
    for (int bin = 0; bin < BINS; ++bin) {
        mean += probabilities[bin] * binValues[bin];
        square += probabilities[bin] * (binValues[bin] * binValues[bin]);
    }
    return {mean, std::max(0.0, square - mean * mean)};
}

int binOf(double value, const BinTops& binTops) {
    int bin = 0;
    while (bin < MAX_BIN && value > binTops[bin])
        ++bin;
    return bin;
}

Distribution certainly(int bin) {
    Distribution distribution{};
    distribution[bin] = 1;
    return distribution;
}

Straddle straddle(double value, const BinValues& binValues) {
    const double position = (value - binValues[0]) / (binValues[MAX_BIN] - binValues[0]) * MAX_BIN;
    // Also a grid of one value, and NaN, go to bin 0.
    if (!(position > 0))
        return {};
    if (position >= MAX_BIN)
        return {.lower = MAX_BIN - 1, .upperShare = 1};
    const int lower = std::min(static_cast<int>(position), MAX_BIN - 1);
    return {.lower = static_cast<std::uint8_t>(lower), .upperShare = position - lower};
}

Distribution around(double value, const BinValues& binValues) {
    const Straddle place = straddle(value, binValues);
    Distribution distribution{};
    distribution[place.lower] = 1 - place.upperShare;
    distribution[place.lower + 1] = place.upperShare;
    return distribution;
}

void shiftToMean(Distribution& distribution, const BinValues& binValues, double mean) {
    shiftToMean(distribution, binValues, mean, F10(distribution, binValues));
}

void shiftToMean(Distribution& distribution, const BinValues& binValues, double mean, double current) {
    const double step = binValues[1] - binValues[0];
    if (!(step > 0))
        return;
    // A shift of a whole bin moves everything but the end bin's probability by one step; a gap of more takes more.
    double gap = mean - current;
    for (int round = 0; round < BINS && std::abs(gap) > 1e-12 * step; ++round) {
        const bool isUp = gap > 0;
        const double movable = 1 - distribution[isUp ? MAX_BIN : 0];
        if (!(movable > 0))
            return;
        const double part = std::min(1.0, std::abs(gap) / (step * movable));
        // Each bin passes on its part and takes its neighbour's.
        double carried = 0;
        if (isUp) {
            for (int bin = 0; bin < MAX_BIN; ++bin) {
                const double moved = part * distribution[bin];
                distribution[bin] += carried - moved;
                carried = moved;
            }
            distribution[MAX_BIN] += carried;
        } else {
            for (int bin = MAX_BIN; bin > 0; --bin) {
                const double moved = part * distribution[bin];
                distribution[bin] += carried - moved;
                carried = moved;
            }
            distribution[0] += carried;
        }
        gap = part < 1 ? 0 : mean - F10(distribution, binValues);
    }
}

void SumTables::rebuild() {
    const Projections& projections = Projections::instance();
    _levels.resize(projections.getF4BinLength());
    for (int level = 0; level < std::ssize(_levels); ++level) {
        const SumMap& map = projections.getF4Level(level);
        Table& table = _levels[level];
        for (int i = 0; i < BINS; ++i) {
            for (int k = 0; k < BINS; ++k)
                table.reach[i][k] = static_cast<std::uint8_t>(std::ranges::upper_bound(map[i], k) - map[i].begin());
        }
        table.findBands();
    }
}

void SumTables::reach(const BinValues& a, const BinValues& b, const BinValues& sum, Table& result) {
    for (int i = 0; i < BINS; ++i) {
        int below = 0;
        for (int k = 0; k < MAX_BIN; ++k) {
            const double top = (sum[k] + sum[k + 1]) / 2;
            while (below < BINS && a[i] + b[below] <= top)
                ++below;
            result.reach[i][k] = static_cast<std::uint8_t>(below);
        }
        result.reach[i][MAX_BIN] = BINS;
    }
    result.findBands();
}

/// Nothing here assumes that a row rises: a band simply runs from the first pair that takes anything to the last that
/// does not take everything.
void SumTables::Table::findBands() {
    for (int i = 0; i < BINS; ++i) {
        const std::array<std::uint8_t, BINS>& row = reach[i];
        int first = 0;
        while (first < BIN_PAIRS && row[2 * first] == 0 && row[2 * first + 1] == 0)
            ++first;
        int end = BIN_PAIRS;
        while (end > first && row[2 * end - 2] == BINS && row[2 * end - 1] == BINS)
            --end;
        bands[i] = static_cast<std::uint8_t>(bandOf(first, end));
    }
}

void SumTables::setGrids(int level, const Grids& grids) {
    if (level >= std::ssize(_grids))
        _grids.resize(level + 1);
    _grids[level] = grids;
}

Distribution F4::run(int level, const Distribution& a, const Distribution& b) {
    return run(SumTables::instance().level(level), a, b);
}

namespace {

using Pairs = std::array<BinPair, BIN_PAIRS>;
using PairIndexes = std::make_integer_sequence<int, BIN_PAIRS>;
/// Every band that `SumTables::Table::bandOf` can name.
using BandIndexes = std::make_integer_sequence<int, (BIN_PAIRS + 1) * (BIN_PAIRS + 1)>;

/// Adds one row of the first operand, bin `a` of it being `share`, to the sums so far. The pairs before the band would
/// add exactly 0, and those from its end on the row's share of all of the second operand, without a look-up. Each pair
/// is named by a constant, so that the sums stay in registers.
template <int First, int End, int... P>
[[gnu::always_inline]] inline void addRow(Pairs& upTo, const std::array<std::uint8_t, BINS>& reached,
                                          const std::array<double, BINS + 1>& lowestOfB, BinPair share,
                                          std::integer_sequence<int, P...>) {
    const BinPair whole = share * lowestOfB[BINS];
    ((P >= End     ? void(upTo[P] += whole)
      : P >= First ? void(upTo[P] += share * BinPair{lowestOfB[reached[2 * P]], lowestOfB[reached[2 * P + 1]]})
                   : void()),
     ...);
}

/// Adds the row by the code of its band, so that each band's pairs are known to the compiler.
template <int... Bands>
[[gnu::always_inline]] inline void addRowOfBand(int band, Pairs& upTo, const std::array<std::uint8_t, BINS>& reached,
                                                const std::array<double, BINS + 1>& lowestOfB, BinPair share,
                                                std::integer_sequence<int, Bands...>) {
    constexpr int ends = BIN_PAIRS + 1;
    // Every code names a band, so the jump to it needs no check.
    if (!((band == Bands &&
           (addRow<Bands / ends, Bands % ends>(upTo, reached, lowestOfB, share, PairIndexes{}), true)) ||
          ...))
        __builtin_unreachable();
}

/// Each bin's running sum takes the first operand's bins in their order, but the bins are gathered side by side, in
/// pairs that the compiler keeps in registers, so that the additions of one bin need not wait for each other. `addRow`
/// adds row i with the share of it given.
template <typename AddRow>
[[gnu::always_inline]] inline void gather(const Distribution& a, const Distribution& b, const AddRow& addRow,
                                          Distribution& sum) {
    std::array<double, BINS + 1> lowestOfB;
    lowestOfB[0] = 0;
    std::partial_sum(b.begin(), b.end(), lowestOfB.begin() + 1);
    Pairs upTo{};
    for (int i = 0; i < BINS; ++i)
        addRow(i, upTo, lowestOfB, BinPair{a[i], a[i]});
    // Each bin's share is what reaches up to it less what reaches up to the bin below. The operands have been read.
    double below = 0;
    [&]<int... P>(std::integer_sequence<int, P...>) {
        ((setPair(sum, P, upTo[P] - BinPair{below, upTo[P][0]}), below = upTo[P][1]), ...);
    }(PairIndexes{});
}

} // namespace

/// A pair of a row outside its band adds what a look-up would, so the sums come out the same to the bit.
void F4::run(const SumTables::Table& table, const Distribution& a, const Distribution& b, Distribution& sum) {
    gather(
        a, b,
        [&](int i, Pairs& upTo, const std::array<double, BINS + 1>& lowestOfB, BinPair share) {
            addRowOfBand(table.bands[i], upTo, table.reach[i], lowestOfB, share, BandIndexes{});
        },
        sum);
}

Distribution F4::run(const SumTables::Table& table, const Distribution& a, const Distribution& b) {
    Distribution sum;
    run(table, a, b, sum);
    return sum;
}

/// Every row's band taken as all of it.
void F4::runEveryRow(const SumTables::Table& table, const Distribution& a, const Distribution& b, Distribution& sum) {
    gather(
        a, b,
        [&](int i, Pairs& upTo, const std::array<double, BINS + 1>& lowestOfB, BinPair share) {
            addRow<0, BIN_PAIRS>(upTo, table.reach[i], lowestOfB, share, PairIndexes{});
        },
        sum);
}

Distribution F4::runEveryRow(const SumTables::Table& table, const Distribution& a, const Distribution& b) {
    Distribution sum;
    runEveryRow(table, a, b, sum);
    return sum;
}

Distribution F4::run(const SumTables::Table& reach, const Distribution& a, const Distribution& b,
                     const BinValues& binValues, double& mean) {
    const Distribution sum = run(reach, a, b);
    // Added in bin order, which `F10` does not promise.
    mean = 0;
    for (int bin = 0; bin < BINS; ++bin)
        mean += sum[bin] * binValues[bin];
    return sum;
}

Distribution F4::meanKeeping(int level, const Distribution& a, const Distribution& b) {
    const SumTables::Grids& grids = SumTables::instance().grids(level);
    Distribution sum = run(level, a, b);
    shiftToMean(sum, grids.sum, F10(a, grids.a) + F10(b, grids.b));
    return sum;
}

Distribution F5::floored(double floor, const Distribution& distribution, const BinTops& binTops) {
    Distribution result = distribution;
    floorAt(binOf(floor, binTops), result);
    return result;
}

void F5::floorAt(int floorBin, Distribution& distribution) {
    distribution[floorBin] += std::accumulate(distribution.begin(), distribution.begin() + floorBin, 0.0);
    std::fill_n(distribution.begin(), floorBin, 0);
}

F5::Smear::Smear(double sd, const BinValues& binValues, const BinTops& binTops) {
    for (int source = 0; source < BINS; ++source) {
        Distribution& spread = _spread[source];
        if (sd == 0) {
            spread = certainly(source);
            continue;
        }
        double placed = 0;
        for (int bin = 0; bin < MAX_BIN; ++bin) {
            // The grid is evenly spaced, so each bin spreads like the one below it, moved up by one.
            const bool isShifted = source > 0 && bin > 1;
            spread[bin] = isShifted ? _spread[source - 1][bin - 1]
                                    : NormDistTable::phi((binTops[bin] - binValues[source]) / sd) - placed;
            placed += spread[bin];
        }
        spread[MAX_BIN] = 1 - placed;
    }
}

Distribution F5::Smear::apply(const Distribution& distribution) const {
    Distribution result;
    apply(distribution, 0, result);
    return result;
}

void F5::Smear::apply(const Distribution& distribution, int firstSource, Distribution& result) const {
    // Each bin adds its sources in their order, but the bins are gathered side by side, in pairs that stay in
    // registers. A source without probability adds exactly nothing: a floored distribution holds none below its floor
    // and mostly none at the top, so the sources taken are those in between, without a test for each.
    int endSource = BINS;
    while (endSource > firstSource && distribution[endSource - 1] == 0)
        --endSource;
    std::array<BinPair, BIN_PAIRS> sum{};
    for (int source = firstSource; source < endSource; ++source) {
        const BinPair share{distribution[source], distribution[source]};
        const Distribution& spread = _spread[source];
#pragma GCC unroll 8
        for (int pair = 0; pair < BIN_PAIRS; ++pair)
            sum[pair] += share * pairAt(spread, pair);
    }
#pragma GCC unroll 8
    for (int pair = 0; pair < BIN_PAIRS; ++pair)
        setPair(result, pair, sum[pair]);
}

Distribution F5::run(double sd, double floor, const Distribution& distribution, const BinValues& binValues,
                     const BinTops& binTops) {
    return Smear(sd, binValues, binTops).apply(floored(floor, distribution, binTops));
}

namespace {

/// The probability that u + v < margin, u spread evenly over (-a, a) and v over (-b, b), both widths at least 0; where
/// both are 0, a margin of 0 counts half.
double evenSumBelow(double margin, double a, double b) {
    if (a < b)
        std::swap(a, b);
    if (a == 0)
        return margin > 0 ? 1 : (margin < 0 ? 0 : 0.5);
    if (margin <= -(a + b))
        return 0;
    if (margin >= a + b)
        return 1;
    if (b == 0)
        return (margin + a) / (2 * a);
    if (margin <= b - a)
        return (margin + a + b) * (margin + a + b) / (8 * a * b);
    if (margin < a - b)
        return (margin + a) / (2 * a);
    return 1 - (a + b - margin) * (a + b - margin) / (8 * a * b);
}

} // namespace

double F6::withLead(const Distribution& a, const BinValues& aValues, const Distribution& b, const BinValues& bValues,
                    double lead) {
    const double aHalf = (aValues[MAX_BIN] - aValues[0]) / MAX_BIN / 2;
    const double bHalf = (bValues[MAX_BIN] - bValues[0]) / MAX_BIN / 2;
    double win = 0;
    for (int bin = 0; bin < BINS; ++bin) {
        if (a[bin] == 0)
            continue;
        double beaten = 0;
        for (int theirs = 0; theirs < BINS; ++theirs)
            beaten += b[theirs] * evenSumBelow(aValues[bin] - bValues[theirs] + lead, aHalf, bHalf);
        win += a[bin] * beaten;
    }
    return win;
}

void F9::run(int ranks, std::span<const Distribution> distributions, bool dropAverage, Ranks& result) {
    // Rounding must not leave a crumb of the last place to a team that is out of the race: its chance is exactly 0.
    constexpr double CRUMB = 1e-13;

    int teams = static_cast<int>(distributions.size());
    if (dropAverage)
        teams = std::min(teams, LeagueConfiguration::instance().numOfTeams());
    const int places = ranks > 0 ? ranks : teams;
    result.resize(teams);
    for (std::vector<double>& team : result)
        team.assign(places, 0);

    int rank = 0;
    double room = 1; // what is left of the rank being filled
    for (int bin = MAX_BIN; bin >= 0 && rank < places; --bin) {
        double mass = 0;
        for (int team = 0; team < teams; ++team)
            mass += distributions[team][bin];

        for (double left = mass; left > 0 && rank < places;) {
            const double taken = left - room < CRUMB ? left : room;
            for (int team = 0; team < teams; ++team)
                result[team][rank] += taken / mass * distributions[team][bin];
            left -= taken;
            room -= taken;
            if (room < CRUMB) {
                ++rank;
                room = 1;
            }
        }
    }
}

} // namespace tessellor
