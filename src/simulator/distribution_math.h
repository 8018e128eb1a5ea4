#pragma once

#include "league/results/distribution.h"
#include "platform/single_instance.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <span>
#include <vector>

namespace tessellor {

namespace NormDistTable {
/// The standard normal distribution function, at `x` rounded to thousandths. NaN gives one half.
double phi(double x);
} // namespace NormDistTable

/// The expected value of a distribution.
double F10(const Distribution& probabilities, const BinValues& binValues);

/// The mean and variance of some points.
struct Moments {
    double mean = 0;
    double variance = 0;
};
/// Those of a distribution. Rounding can take the variance of one that lies nearly all in one bin a little below 0: it
/// is kept at 0 or more.
Moments momentsOf(const Distribution& probabilities, const BinValues& binValues);

/// The bin that holds `value`; a value on a bin's top belongs to that bin.
int binOf(double value, const BinTops& binTops);

/// All probability in one bin.
Distribution certainly(int bin);

/// Where a value lies on a grid, as the two bins around it and the part of it that belongs to the upper one: the
/// value's probability split so between them keeps its mean. Below the lowest bin it is all in bin 0, above the highest
/// all in bin 15.
struct Straddle {
    std::uint8_t lower = 0;
    double upperShare = 0;
};
Straddle straddle(double value, const BinValues& binValues);

/// Moves every bin's probability a part of the way towards its upper or lower neighbour, as far as it takes for the
/// mean to be `mean`: the distribution keeps its shape and is shifted by less than a bin. A mean beyond the grid's
/// ends is not reached.
void shiftToMean(Distribution& distribution, const BinValues& binValues, double mean);
/// The same from the mean `current` that the distribution has.
void shiftToMean(Distribution& distribution, const BinValues& binValues, double mean, double current);

/// All probability on the two bins around `value`, with the mean `value` when it lies on the grid.
Distribution around(double value, const BinValues& binValues);

/// Two neighbouring bins, worked on at once: the arithmetic of each is that of a bin on its own, to the bit.
using BinPair = double __attribute__((vector_size(2 * sizeof(double))));
constexpr int BIN_PAIRS = BINS / 2;

inline BinPair pairAt(const std::array<double, BINS>& bins, int pair) {
    BinPair both;
    std::memcpy(&both, &bins[2 * pair], sizeof both);
    return both;
}

inline void setPair(std::array<double, BINS>& bins, int pair, BinPair both) {
    std::memcpy(&bins[2 * pair], &both, sizeof both);
}

/// For each bin, the probability of that bin or a lower one. In this form the larger and the smaller of two independent
/// quantities are plain products.
struct Cumulative {
    std::array<double, BINS> upTo;

    static Cumulative of(const Distribution& distribution) {
        Cumulative cumulative;
        std::partial_sum(distribution.begin(), distribution.end(), cumulative.upTo.begin());
        cumulative.upTo[MAX_BIN] = 1;
        return cumulative;
    }

    /// A player who is certain to score nothing.
    static Cumulative zero() {
        Cumulative cumulative;
        cumulative.upTo.fill(1);
        return cumulative;
    }

    /// Each bin is what lies up to it less what lies up to the bin below.
    Distribution distribution() const {
        Distribution result;
        setPair(result, 0, pairAt(upTo, 0) - BinPair{0, upTo[0]});
#pragma GCC unroll 8
        for (int pair = 1; pair < BIN_PAIRS; ++pair) {
            BinPair below;
            std::memcpy(&below, &upTo[2 * pair - 1], sizeof below);
            setPair(result, pair, pairAt(upTo, pair) - below);
        }
        return result;
    }
};

/// Whether two lists of bins hold equal values, bin by bin, as `==` on them finds.
inline bool sameBins(const std::array<double, BINS>& a, const std::array<double, BINS>& b) {
    using Mask = std::int64_t __attribute__((vector_size(2 * sizeof(std::int64_t))));
    Mask all = pairAt(a, 0) == pairAt(b, 0);
#pragma GCC unroll 8
    for (int pair = 1; pair < BIN_PAIRS; ++pair)
        all &= pairAt(a, pair) == pairAt(b, pair);
    return (all[0] & all[1]) != 0;
}

/// The larger of two independent quantities on one grid.
inline Cumulative F3(const Cumulative& a, const Cumulative& b) {
    Cumulative larger;
#pragma GCC unroll 8
    for (int pair = 0; pair < BIN_PAIRS; ++pair)
        setPair(larger.upTo, pair, pairAt(a.upTo, pair) * pairAt(b.upTo, pair));
    return larger;
}

/// The smaller of the two.
inline Cumulative F3i(const Cumulative& a, const Cumulative& b) {
    const BinPair one{1, 1};
    Cumulative smaller;
#pragma GCC unroll 8
    for (int pair = 0; pair < BIN_PAIRS; ++pair)
        setPair(smaller.upTo, pair, one - (one - pairAt(a.upTo, pair)) * (one - pairAt(b.upTo, pair)));
    return smaller;
}

/// Both at once and in place: the first becomes the larger of the two, the second the smaller, as `F3` and `F3i` make
/// them.
inline void putInOrder(Cumulative& larger, Cumulative& smaller) {
    const BinPair one{1, 1};
#pragma GCC unroll 8
    for (int pair = 0; pair < BIN_PAIRS; ++pair) {
        const BinPair a = pairAt(larger.upTo, pair);
        const BinPair b = pairAt(smaller.upTo, pair);
        setPair(larger.upTo, pair, a * b);
        setPair(smaller.upTo, pair, one - (one - a) * (one - b));
    }
}

/// The sum maps of `Projections`, turned round so that a sum can be gathered bin by bin instead of scattered, which
/// keeps the running sums in registers.
class SumTables : public SingleInstance<SumTables> {
public:
    struct Table {
        /// At [i][k], how many of the second operand's lowest bins, added to bin i of the first, end in bin k or below.
        std::array<std::array<std::uint8_t, BINS>, BINS> reach{};
        /// By row, its band as `bandOf` gives it: the pairs of bins before the band take none of the second operand,
        /// those from its end on all of it, so that only the band needs gathering.
        std::array<std::uint8_t, BINS> bands{};

        static constexpr int bandOf(int first, int end) { return first * (BIN_PAIRS + 1) + end; }
        /// Works out the bands from `reach`.
        void findBands();
    };

    /// Reads the maps as they are now. Their rows must not fall, as holds for any two rising grids.
    void rebuild();
    const Table& level(int level) const { return _levels.at(level); }

    /// The table of a sum of two grids, as the sum map of such a level would give it.
    static void reach(const BinValues& a, const BinValues& b, const BinValues& sum, Table& result);

    /// The grids that a level joins, for the sums that keep their mean. They stay until `clearGrids`.
    struct Grids {
        BinValues a;
        BinValues b;
        BinValues sum;
    };
    void setGrids(int level, const Grids& grids);
    void clearGrids() { _grids.clear(); }
    const Grids& grids(int level) const { return _grids.at(level); }

private:
    std::vector<Table> _levels;
    std::vector<Grids> _grids; ///< By level; empty for the levels that have none.
};

namespace F4 {
/// The sum of two independent quantities, on the grid of the sum-map level that joins their grids.
Distribution run(int level, const Distribution& a, const Distribution& b);
/// The same with a table of `SumTables::reach`.
Distribution run(const SumTables::Table& reach, const Distribution& a, const Distribution& b);
/// The same, written to `sum`, which may be one of the operands.
void run(const SumTables::Table& reach, const Distribution& a, const Distribution& b, Distribution& sum);
/// The same sum to the bit, gathered from every row in full. Each row's band is reached by a jump that is foreseen only
/// where the same few tables come again and again; where many come one after another, as in a tree built whole, this
/// costs less, though it gathers more.
Distribution runEveryRow(const SumTables::Table& reach, const Distribution& a, const Distribution& b);
void runEveryRow(const SumTables::Table& reach, const Distribution& a, const Distribution& b, Distribution& sum);
/// The same, with the mean of the sum on the grid of its values.
Distribution run(const SumTables::Table& reach, const Distribution& a, const Distribution& b,
                 const BinValues& binValues, double& mean);
/// The sum, shifted by less than a bin so that its mean is the sum of the means, as long as the level's grid reaches
/// that far. The level needs its `SumTables::setGrids`.
Distribution meanKeeping(int level, const Distribution& a, const Distribution& b);
} // namespace F4

namespace F5 {

/// Moves all probability below `floor` into the bin that holds it.
Distribution floored(double floor, const Distribution& distribution, const BinTops& binTops);
/// The same in place, for a floor whose bin is known.
void floorAt(int floorBin, Distribution& distribution);

/// Normal noise on one grid, worked out once for any number of distributions.
class Smear {
public:
    /// A standard deviation of 0 changes nothing.
    Smear(double sd, const BinValues& binValues, const BinTops& binTops);

    Distribution apply(const Distribution& distribution) const;
    /// The same, written to `result`, with the bins below `firstSource` taken to hold nothing: they are not read.
    void apply(const Distribution& distribution, int firstSource, Distribution& result) const;

private:
    std::array<Distribution, BINS> _spread{}; ///< Where the probability of each bin goes.
};

/// The distribution floored at a replacement level, then widened by normal noise.
Distribution run(double sd, double floor, const Distribution& distribution, const BinValues& binValues,
                 const BinTops& binTops);

} // namespace F5

namespace F6 {
/// The probability that `a` beats `b`, a tie counting half. Both lie on one grid. Inline, as the two steps below, since
/// they are called for many pairs in a row, whose chains of sums then overlap.
double run(const Distribution& a, const Distribution& b);
/// The same in two steps, for a `b` that meets many: by bin, the probability that a score in the bin beats `b`; and
/// `a`'s chance against those. Together they give `run`'s result to the bit.
Distribution beaten(const Distribution& b);
double against(const Distribution& a, const Distribution& beatenB);
/// The probability that `a`, ahead by `lead` points, beats `b`, each on an even grid of its own (`aValues`, `bValues`)
/// and spread evenly over the width of each of its bins, so that a lead counts for as much of a bin as it covers. With
/// no lead, on one grid, this is `run`.
double withLead(const Distribution& a, const BinValues& aValues, const Distribution& b, const BinValues& bValues,
                double lead);

inline double run(const Distribution& a, const Distribution& b) {
    double win = 0;
    double below = 0;
    for (int bin = 0; bin < BINS; ++bin) {
        win += a[bin] * (below + 0.5 * b[bin]);
        below += b[bin];
    }
    return win;
}

// `run` split in two: the same terms, added in the same order.

inline Distribution beaten(const Distribution& b) {
    Distribution beatenB;
    double below = 0;
#pragma GCC unroll 16
    for (int bin = 0; bin < BINS; ++bin) {
        beatenB[bin] = below + 0.5 * b[bin];
        below += b[bin];
    }
    return beatenB;
}

inline double against(const Distribution& a, const Distribution& beatenB) {
    double win = 0;
#pragma GCC unroll 16
    for (int bin = 0; bin < BINS; ++bin)
        win += a[bin] * beatenB[bin];
    return win;
}
} // namespace F6

namespace F9 {

/// Probabilities by [team][rank], rank 0 being first place.
using Ranks = std::vector<std::vector<double>>;

/// Lays the teams' probability along one axis from the highest bin down and cuts it into units, one for each rank.
/// Fills `ranks` places, or all of them for 0. `result` is reused, so that a repeated call allocates nothing.
void run(int ranks, std::span<const Distribution> distributions, bool dropAverage, Ranks& result);

} // namespace F9

} // namespace tessellor
