/*
 * Checks the arithmetic on distributions of sixteen bins against plain reference calculations
 * written out in the tests. Some results need only agree within a small tolerance. Others must
 * agree to the bit, and for those the reference has to do its floating-point steps in a fixed
 * order, so rearranging a formula here can break a test without any change in the mathematics. The
 * last group builds grids from a small league with made-up positions and slots, and checks the
 * ranges that come out.
 */
#include "simulator/bin_grids.h"
#include "support/simulator/simulator_test.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>

namespace tessellor {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::Pointwise;

/// Bins worth 0, 2, 4 ... 30.
const BinValues VALUES = evenGrid(0, 30);
// The limits halfway between neighbouring values of VALUES, such as 1 between 0 and 2. There are
// fifteen for sixteen bins, since the last bin has no upper limit.
constexpr BinTops TOPS{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29};
// Adds up to 1, with empty bins between filled ones and weight in both end bins, where mistakes at
// the edges would show.
constexpr Distribution LUMPY{0.1, 0, 0.05, 0.2, 0, 0, 0.3, 0.05, 0, 0, 0, 0.1, 0, 0, 0.05, 0.15};
constexpr Distribution LOW{0.25, 0.25, 0.25, 0.25};

double exactPhi(double x) {
    // Uses erfc and not 1 + erf, which would lose digits to cancellation far below 0.
    return std::erfc(-x / std::sqrt(2)) / 2;
}

TEST(NormalDistribution, IsReadAtThousandthsAndEndsAtZeroAndOne) {
    using NormDistTable::phi;
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    // 1.0625 lies exactly between two thousandths and is read as 1.063, away from 0 on both sides.
    // By the same rounding 0.0004 and -0.0004 both become 0.
    EXPECT_NEAR(phi(1.0625), exactPhi(1.063), 2e-7);
    EXPECT_NEAR(phi(-1.0625), exactPhi(-1.063), 2e-7);
    EXPECT_EQ(phi(0.0004), phi(-0.0004));
    EXPECT_NEAR(phi(std::nan("")), 0.5, 1e-9);
    // Arguments far beyond the table, infinite ones included, must end at exactly 0 or 1. Scaled
    // to thousandths, 1e12 would not fit a 32-bit index.
    EXPECT_THAT((std::array{phi(-INFINITE), phi(-1e12), phi(1e12), phi(INFINITE)}), ElementsAre(0, 0, 1, 1));
}

TEST(Distributions, LargerSmallerAndWinnerAgreeWithEnumeration) {
    Distribution larger{};
    Distribution smaller{};
    double wins = 0;
    for (int i = 0; i < BINS; ++i) {
        for (int j = 0; j < BINS; ++j) {
            larger[std::max(i, j)] += LUMPY[i] * LOW[j];
            smaller[std::min(i, j)] += LUMPY[i] * LOW[j];
            // Both halves count when i is above j and only the second when they are equal, so a
            // tie is worth half a win.
            wins += LUMPY[i] * LOW[j] * ((i > j ? 0.5 : 0) + (i >= j ? 0.5 : 0));
        }
    }
    EXPECT_THAT(F3(Cumulative::of(LUMPY), Cumulative::of(LOW)).distribution(), Pointwise(DoubleNear(1e-15), larger));
    EXPECT_THAT(F3i(Cumulative::of(LUMPY), Cumulative::of(LOW)).distribution(), Pointwise(DoubleNear(1e-15), smaller));
    EXPECT_NEAR(F6::run(LUMPY, LOW), wins, 1e-15);
}

TEST(Distributions, AChanceInTwoStepsIsTheChanceInOneToTheBit) {
    for (const auto& [a, b] : {std::pair{LUMPY, LOW}, std::pair{LOW, LUMPY}, std::pair{LUMPY, LUMPY}}) {
        const double once = F6::run(a, b);
        const double twice = F6::against(a, F6::beaten(b));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(once), std::bit_cast<std::uint64_t>(twice));
    }
}

/// Once a round is over, each team's points to come are certainly 0 on a grid of no width: the points scored decide,
/// and equal points count half, as they do where points are still to come on a grid of width.
TEST(Distributions, ALeadDecidesARoundThatIsOverAndNoLeadCountsHalf) {
    const BinValues none{};
    for (const auto& [lead, chance] : {std::pair{0.0, 0.5}, std::pair{0.25, 1.0}, std::pair{-0.25, 0.0}})
        EXPECT_EQ(F6::withLead(certainly(0), none, certainly(0), none, lead), chance) << lead;
    EXPECT_DOUBLE_EQ(F6::withLead(LUMPY, VALUES, LUMPY, VALUES, 0), 0.5);
}

TEST(Distributions, TheFloorGathersWhatLiesBelowIt) {
    EXPECT_EQ(F5::run(0, 1, LOW, VALUES, TOPS), LOW);
    EXPECT_EQ(F5::run(0, 5, LOW, VALUES, TOPS), (Distribution{0, 0, 0.75, 0.25}));
    EXPECT_EQ(F5::run(0, 29.5, LOW, VALUES, TOPS), certainly(MAX_BIN));
}

TEST(Distributions, NoiseSpreadsEachBinNormallyAndTheEndsKeepTheTails) {
    // Tops are odd and values even, so every difference divided by 4 is a whole number of
    // quarters, such as (1 - 0) / 4 = 0.25. These are exact thousandths, and the rounding of the
    // table adds no error.
    constexpr double SD = 4;
    const Distribution smeared = F5::run(SD, 0, LUMPY, VALUES, TOPS);
    double upTo = 0;
    for (int bin = 0; bin < MAX_BIN; ++bin) {
        double expected = 0;
        for (int source = 0; source < BINS; ++source)
            expected += LUMPY[source] * exactPhi((TOPS[bin] - VALUES[source]) / SD);
        // Compares running totals, because the chance of lying below a top is a single normal
        // probability per source. The first total thus includes the whole lower tail, and the last
        // bin has to hold what remains of 1.
        upTo += smeared[bin];
        EXPECT_NEAR(upTo, expected, 1e-6);
    }
    EXPECT_NEAR(upTo + smeared[MAX_BIN], 1, 1e-15);
}

/// Every row gathered in full, in row order: the sum that the bands must give to the bit.
Distribution plainSum(const SumTables::Table& table, const Distribution& a, const Distribution& b) {
    // Entry n is the sum of the first n bins of b, with 0 for none. `reach[i][k]` says how many
    // bins of b, together with bin i of a, stay within sum bin k, so it runs from 0 to BINS and
    // needs one entry more than there are bins.
    std::array<double, BINS + 1> lowestOfB{};
    std::partial_sum(b.begin(), b.end(), lowestOfB.begin() + 1);
    Distribution upTo{};
    // The rows must be added in this order: floating-point addition depends on the order, and the
    // results are compared bit by bit.
    for (int i = 0; i < BINS; ++i) {
        for (int k = 0; k < BINS; ++k)
            upTo[k] += a[i] * lowestOfB[table.reach[i][k]];
    }
    Distribution sum;
    for (int k = 0; k < BINS; ++k)
        sum[k] = upTo[k] - (k == 0 ? 0 : upTo[k - 1]);
    return sum;
}

std::array<std::uint64_t, BINS> bits(const std::array<double, BINS>& values) {
    // Compared as integers, 0 and -0 differ and a NaN equals itself, neither of which holds when
    // doubles are compared.
    return std::bit_cast<std::array<std::uint64_t, BINS>>(values);
}

/// Random probabilities with some bins empty, as floored distributions have them.
Distribution randomDistribution(std::mt19937& random) {
    std::uniform_real_distribution<double> share(0, 1);
    Distribution distribution;
    for (double& bin : distribution)
        bin = share(random) < 0.25 ? 0 : share(random);
    const double total = std::accumulate(distribution.begin(), distribution.end(), 0.0);
    for (double& bin : distribution)
        bin /= total;
    return distribution;
}

TEST(Sums, GatheredByBandsAreThePlainSumToTheBit) {
    std::mt19937 random(20261229);
    std::uniform_real_distribution<double> uniform(0, 1);
    std::vector<SumTables::Table> tables;
    // Sum grids narrower and wider than the two grids' span, so that rows take none or all of the second operand over
    // long stretches, and a grid that starts high.
    for (const auto& [from, to] :
         {std::pair{0.0, 1.0}, std::pair{0.2, 0.7}, std::pair{-0.3, 1.4}, std::pair{0.6, 0.9}}) {
        const BinValues a = evenGrid(0, 20 + 20 * uniform(random));
        const BinValues b = evenGrid(0, 5 + 30 * uniform(random));
        const BinValues sum = evenGrid(from * (a[MAX_BIN] + b[MAX_BIN]), to * (a[MAX_BIN] + b[MAX_BIN]));
        SumTables::reach(a, b, sum, tables.emplace_back());
    }
    // Rows of every shape, rising or not, with rows that take nothing at all.
    for (int table = 0; table < 4; ++table) {
        SumTables::Table& made = tables.emplace_back();
        for (auto& row : made.reach) {
            // A start of BINS makes a row that takes nothing. Otherwise the count rises by one and
            // two in turn: with a start of 4, bins 4, 5 and 6 get 0, 1 and 3, up to the limit of
            // BINS. The last table has random counts there instead, so its rows can also fall.
            const int start = static_cast<int>(random() % (BINS + 1));
            for (int k = 0; k < BINS; ++k)
                row[k] = static_cast<std::uint8_t>(k < start    ? 0
                                                   : table == 3 ? random() % (BINS + 1)
                                                                : std::min<int>(BINS, (k - start) * 3 / 2));
            if (table == 2)
                std::ranges::sort(row);
        }
        // The rows were written by hand, so the bands have to be worked out from them before the
        // table is used.
        made.findBands();
    }
    for (const SumTables::Table& table : tables) {
        for (int draw = 0; draw < 50; ++draw) {
            const Distribution a = randomDistribution(random);
            const Distribution b = randomDistribution(random);
            EXPECT_EQ(bits(F4::run(table, a, b)), bits(plainSum(table, a, b)));
            EXPECT_EQ(bits(F4::runEveryRow(table, a, b)), bits(plainSum(table, a, b)));
        }
    }
}

TEST(Distributions, TwoBinsAtATimeWorkOutAsOneAtATimeToTheBit) {
    std::mt19937 random(7);
    for (int draw = 0; draw < 20; ++draw) {
        const Cumulative a = Cumulative::of(randomDistribution(random));
        const Cumulative b = Cumulative::of(randomDistribution(random));
        Cumulative larger = a;
        Cumulative smaller = b;
        putInOrder(larger, smaller);
        std::array<double, BINS> expectedLarger;
        std::array<double, BINS> expectedSmaller;
        for (int bin = 0; bin < BINS; ++bin) {
            expectedLarger[bin] = a.upTo[bin] * b.upTo[bin];
            // The smaller of two lies above a bin only if both do. Multiplied out as a + b - a * b
            // this would be the same number in theory, but could round differently and fail the
            // comparison of bits.
            expectedSmaller[bin] = 1 - (1 - a.upTo[bin]) * (1 - b.upTo[bin]);
        }
        EXPECT_EQ(bits(larger.upTo), bits(expectedLarger));
        EXPECT_EQ(bits(smaller.upTo), bits(expectedSmaller));
        EXPECT_EQ(bits(F3(a, b).upTo), bits(expectedLarger));
        EXPECT_EQ(bits(F3i(a, b).upTo), bits(expectedSmaller));

        Distribution expectedBins;
        for (int bin = 0; bin < BINS; ++bin)
            expectedBins[bin] = bin == 0 ? a.upTo[0] : a.upTo[bin] - a.upTo[bin - 1];
        EXPECT_EQ(bits(a.distribution()), bits(expectedBins));
    }
}

TEST(Ranks, AreCutFromTheTopBinDown) {
    F9::Ranks ranks;
    F9::run(0, std::vector(4, certainly(MAX_BIN)), false, ranks);
    EXPECT_THAT(ranks, Each(ElementsAre(0.25, 0.25, 0.25, 0.25)));

    F9::run(2, std::vector{Distribution{0, 0.5, 0, 0.5}, certainly(2), ZERO_DIST}, false, ranks);
    // The first team is in bin 3 half of the time, above the second team's bin 2, and in bin 1
    // otherwise, below it. Each of them therefore gets either rank with 0.5, and the team without
    // any probability gets nothing.
    EXPECT_THAT(ranks, ElementsAre(ElementsAre(0.5, 0.5), ElementsAre(0.5, 0.5), ElementsAre(0, 0)));
}

TEST(Ranks, LeaveNothingToATeamThatCannotReachThem) {
    // Ten tenths add up to a hair less than 1.
    Distribution spread{};
    std::fill(spread.end() - 10, spread.end(), 0.1);
    F9::Ranks ranks;
    F9::run(1, std::vector{spread, ZERO_DIST}, false, ranks);
    // Exactly 0, not nearly: the tiny remainder left by rounding must not be handed to a team
    // whose distribution is empty.
    EXPECT_EQ(ranks[1][0], 0);
}

TEST(WinCounts, FitSixteenBinsForAnyLengthOfSeason) {
    struct Case {
        int games;
        double lowest;
        double highest;
        int countsInLowestBin;
        int countsInHighestBin;
    };
    // Thirteen games give 14 counts, so the grid starts at -2 and its lowest bin is empty. With 17
    // games it runs from 2 to 17, and 0, 1 and 2 wins share the lowest bin. With 33 games each bin
    // is two wins wide: 0 to 3 fall into the lowest and 32 and 33 into the highest.
    for (const Case& season : {Case{13, -2, 13, 0, 1}, {17, 2, 17, 3, 1}, {20, 4, 19, 5, 2}, {33, 2.5, 32.5, 4, 2}}) {
        WinCounts counts;
        for (int game = 0; game < season.games; ++game)
            counts.F8(0.5);
        const std::vector<double> exact = counts.probabilities();
        // The chance of exactly one win in n even games: n ways, each with probability 0.5 to the
        // power of n.
        EXPECT_DOUBLE_EQ(exact[1], season.games * std::pow(0.5, season.games));

        BinValues wins{};
        const Distribution binned = counts.compress(counts.entries(), &wins);
        EXPECT_EQ(wins, evenGrid(season.lowest, season.highest));
        EXPECT_DOUBLE_EQ(binned[0], std::accumulate(exact.begin(), exact.begin() + season.countsInLowestBin, 0.0));
        EXPECT_DOUBLE_EQ(binned[MAX_BIN], std::accumulate(exact.end() - season.countsInHighestBin, exact.end(), 0.0));
    }
    // A team that rested in a week shares the grid of those that played every week: its counts end a bin lower.
    WinCounts rested;
    for (int game = 0; game < 12; ++game)
        rested.F8(0.5);
    BinValues wins{};
    // Asks for 14 entries, the counts 0 to 13, although this team can only reach 12. Twelve wins
    // are worth bin 14, as -2 + 14 = 12, and the last bin stays empty.
    const Distribution binned = rested.compress(14, &wins);
    EXPECT_EQ(wins, evenGrid(-2, 13));
    EXPECT_EQ(binned[MAX_BIN], 0);
    EXPECT_DOUBLE_EQ(binned[MAX_BIN - 1], std::pow(0.5, 12));
}

class Grids : public SimulatorTest {
protected:
    Projections& projections = Projections::instance();

    // Adds one position per top, so the ids used in `lineup` are indexes into `tops`. The grids
    // come last, since they depend on both the positions and the slots.
    void build(const std::vector<LineupSlot>& lineup, const std::vector<double>& tops) {
        for (std::size_t position = 0; position < tops.size(); ++position)
            league.addPosition({"P", PositionType::OFFENSIVE_PLAYER});
        for (const LineupSlot& slot : lineup)
            league.setLineupRequirement(league.numOfLineupSlots(), slot);
        buildBinGrids(tops);
    }
};

TEST_F(Grids, PositionsTiedThroughFlexSlotsShareOneGrid) {
    // The slots tie 3 to 0, 0 to 1 and 1 to 2, so positions 2 and 3 belong together without
    // sharing a slot. All four take the largest top among them, 9, while position 4 stays on its
    // own with 2.
    build({{0, 3}, {0, 1}, {1, 2}, {4}}, {1, 5, 1, 9, 2});
    for (const int position : {0, 1, 2, 3})
        EXPECT_EQ(projections.getBinValues(position)[MAX_BIN], 9);
    EXPECT_EQ(projections.getBinValues(4)[MAX_BIN], 2);
}

TEST_F(Grids, ASumLandsInTheBinThatHoldsIt) {
    build({{0}, {1}}, {30, 20});
    const BinValues& team = projections.TeamBinValues();
    EXPECT_DOUBLE_EQ(team[0], 5);
    // Equals (30 + 20) * 0.973 * 0.973.
    EXPECT_DOUBLE_EQ(team[MAX_BIN], 47.33645);

    Distribution expected{};
    for (int i = 0; i < BINS; ++i) {
        for (int j = 0; j < BINS; ++j) {
            // The two grids run from 0 to 30 and from 0 to 20 in 15 steps, hence 2 and 20 / 15 per
            // bin. Each pair's weight goes to the team bin whose value is closest to the sum.
            const double sum = 2.0 * i + 20.0 / 15 * j;
            const auto nearest =
                std::ranges::min_element(team, {}, [sum](double value) { return std::abs(value - sum); });
            expected[nearest - team.begin()] += LUMPY[i] * LOW[j];
        }
    }
    EXPECT_THAT(F4::run(0, LUMPY, LOW), Pointwise(DoubleNear(1e-15), expected));
}

TEST_F(Grids, TheSeasonToDateEndsWithLastWeek) {
    league.setRegSeasonWinCriteria(RegSeasonWinCriteria::FANTASY_POINTS);
    league.setNumRegSeasonWeeks(13);
    league.setNflWeek(3);
    // Dividing by 0.973 twice makes the top of the team grid exactly 100. In week 3 two weeks are
    // over, which gives 2 * 100 * 0.978 = 195.6, and the whole season of 13 weeks gives 1300 with
    // the same factor applied 12 times.
    build({{0}, {1}}, {50 / 0.973 / 0.973, 50 / 0.973 / 0.973});
    EXPECT_NEAR(projections.getBinValues(seasonToDateRow())[0], 22.35294, 1e-5);
    EXPECT_NEAR(projections.getBinValues(seasonToDateRow())[MAX_BIN], 195.6, 1e-9);
    EXPECT_NEAR(projections.SeasonBinValues()[MAX_BIN], 1300 * std::pow(0.978, 12), 1e-9);
}

TEST_F(Grids, OneSlotMakesNoTeam) {
    EXPECT_THROW(build({{0}}, {30}), std::runtime_error);
}

} // namespace
} // namespace tessellor
