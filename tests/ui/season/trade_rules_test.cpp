/*
 * Pins down the trade rules that need no loaded league: the verdict on a trade, the balancing of
 * uneven ones, the wording of figures and search times, and which of the found trades are kept.
 * Several tests run a table of inputs and expected outcomes through a single function. The found
 * trades are instead fed in batches to one object, because what it shows depends on the earlier
 * batches and on a threshold for each team, which may rise between them.
 */
#include "support/platform/printers.h"
#include "ui/season/trade_analysis/trade_balance.h"
#include "ui/season/trade_analysis/trade_effect.h"
#include "ui/season/trade_evaluation/trade_verdict.h"
#include "ui/season/trade_finder/found_trades.h"
#include "ui/season/trade_finder/search_texts.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace tessellor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Overtaking is measured against what the stronger team had before the trade. A weaker team that
// reaches 0.29 stays under the other's earlier 0.30 and passes, even though the other has dropped
// to 0.11; at 0.31 it has overtaken and the trade is rejected. Overtaking under one provider is
// enough, unless the stronger team gains under another, which makes the verdict HelpsBoth.
TEST(TradeVerdictTest, GoesByWhoIsHelpedUnderAnyProvider) {
    using enum TradeVerdict;
    constexpr auto PASS = "PASS: allow the trade";
    constexpr auto REJECT = "REJECT: veto the trade";
    // Each row holds a team's chance before and after, then its points before and after. The
    // points stay put here, so the chances alone decide.
    const auto from10And30 = [](double weaker, double stronger) {
        return ProviderOpinion{{{0.10, weaker, 900, 900}, {0.30, stronger, 1000, 1000}}};
    };
    // Equal chances are decided by points: 900 rising to 950 helps the weaker team, while 1001
    // passes the other's 1000 and overtakes. If the points are level too, team 1 counts as the
    // weaker, and its rise to 0.3 over the other's 0.2 is not taken for overtaking. In "stronger
    // under one", team 1 gains under both providers, and being the stronger under just one of them
    // is enough to reject.
    const struct {
        const char* name;
        std::vector<ProviderOpinion> opinions;
        TradeVerdict verdict;
        const char* header;
    } cases[] = {
        {"weaker catches up", {from10And30(0.29, 0.11)}, HelpsWeaker, PASS},
        {"weaker overtakes", {from10And30(0.31, 0.10)}, WeakerOvertakes, REJECT},
        {"only stronger gains", {from10And30(0.08, 0.32)}, HelpsStronger, REJECT},
        {"nothing changes", {from10And30(0.10, 0.30)}, HelpsNeither, PASS},
        {"providers disagree", {from10And30(0.31, 0.10), from10And30(0.08, 0.32)}, HelpsBoth, PASS},
        {"overtakes under one", {from10And30(0.2, 0.2), from10And30(0.31, 0.10)}, WeakerOvertakes, REJECT},
        {"stronger under one",
         {from10And30(0.2, 0.2), {{{0.3, 0.31, 0, 0}, {0.1, 0.09, 0, 0}}}},
         HelpsStronger,
         REJECT},
        {"points break the tie", {{{{0, 0, 900, 950}, {0, 0, 1000, 990}}}}, HelpsWeaker, PASS},
        {"overtakes on points", {{{{0, 0, 900, 1001}, {0, 0, 1000, 990}}}}, WeakerOvertakes, REJECT},
        {"level, team 1 gains", {{{{0.2, 0.3, 900, 950}, {0.2, 0.1, 900, 850}}}}, HelpsWeaker, PASS},
        {"level, team 2 gains", {{{{0.2, 0.1, 900, 850}, {0.2, 0.3, 900, 950}}}}, HelpsStronger, REJECT},
    };
    for (const auto& [name, opinions, verdict, header] : cases) {
        EXPECT_EQ(judgeTrade(opinions), verdict) << name;
        EXPECT_EQ(verdictHeader(verdict), header) << name;
    }
    EXPECT_TRUE(verdictText(HelpsStronger, 4)
                    .contains("from 4 industry experts indicates that this trade might only "
                              "help the stronger team."));
    // "Analysis ... indicate" and doubled words or spaces.
    const QRegularExpression repeated(R"(\b(\w+)\s+\1\b|  |\bindicate\b)");
    for (const TradeVerdict verdict : {HelpsBoth, HelpsNeither, HelpsWeaker, WeakerOvertakes, HelpsStronger})
        EXPECT_FALSE(repeated.match(verdictText(verdict, 3)).hasMatch()) << verdictText(verdict, 3).toStdString();
}

/// Best first; "x" is ticked.
std::vector<DropPlayer> roster(const QString& ticks) {
    std::vector<DropPlayer> players;
    for (const QChar tick : ticks)
        players.push_back({.isTraded = tick == 'x'});
    return players;
}

QString ticksOf(const std::vector<DropPlayer>& players) {
    QString ticks;
    for (const DropPlayer& player : players)
        ticks += player.isTraded ? 'x' : '.';
    return ticks;
}

TEST(TradeBalanceTest, TheReceiverGivesUpHisLeastValuablePlayers) {
    // In the first case two are given for none, so the receiver ticks his last two. In the second,
    // three come in for one; the last player is already ticked, so the two above him follow. A
    // whole roster may be used up, as "xxx" shows, but "x." would need two more and has only one,
    // so the trade is refused and both sides stay as they were.
    const struct {
        const char *one, *other, *outcome;
    } cases[] = {
        {"xx..", "....", "xx.. ..xx"}, {"...x", "xxx.", ".xxx xxx."},     {"x...", "..x.", "x... ..x."},
        {"xxx.", ".x.", "xxx. xxx"},   {"xxx.", "x.", "refused xxx. x."},
    };
    for (const auto& [one, other, outcome] : cases) {
        std::vector<DropPlayer> first = roster(one);
        std::vector<DropPlayer> second = roster(other);
        // The call ticks players in place, so it must come before the ticks are read below.
        const QString refusal = balanceTrade(first, second) ? "" : "refused ";
        EXPECT_EQ(refusal + ticksOf(first) + ' ' + ticksOf(second), outcome);
    }
}

TEST(TradeEffectTest, WritesThreeSignificantDigits) {
    // Rounding comes before the choice of form: 99.96 becomes 100, while 999.6 becomes 1000, which
    // no longer fits three digits and takes an exponent. Small values are written out down to
    // millionths and take an exponent below that. Halves go away from zero, as -12.25 shows,
    // negative zero loses its sign, and NaN gives an empty text.
    const std::pair<double, const char*> cases[] = {
        {0, "0.00"},       {-0.0, "0.00"}, {123.4, "123"},     {12.345, "12.3"},       {0.012345, "0.0123"},
        {-12.25, "-12.3"}, {99.96, "100"}, {999.6, "1.00e+3"}, {1.5e-6, "0.00000150"}, {-2.346e-7, "-2.35e-7"},
        {NaN, ""},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(threeDigitText(value), text);
}

TEST(TradeEffectTest, ATeamWithoutAChanceIsToldInPoints) {
    const auto linesOf = [](const TradeEffect& effect) {
        return QStringList{effect.before.label + effect.before.figure, effect.after.label + effect.after.figure,
                           effect.change.label + effect.change.figure};
    };
    EXPECT_THAT(linesOf(TradeEffect::of({0.125, 0.1, 900, 950})),
                ElementsAre("Win prob before trade: 12.5%", "Win prob after trade: 10.0%", "Trade analysis: -2.50%"));
    EXPECT_THAT(linesOf(TradeEffect::of({0, 0, 900, 950})),
                ElementsAre("Fantasy points before trade: 900", "Fantasy points after trade: 950",
                            "Trade analysis: 50.0 fantasy points"));
    EXPECT_TRUE(TradeEffect::of({0, 0, 900, 950}).isGain);
    // With a chance to go by, an unchanged one is no gain, although the points rise by 50.
    EXPECT_FALSE(TradeEffect::of({0.1, 0.1, 900, 950}).isGain);
}

// The players are the same in every trade, so the tests tell trades apart by the team and the two
// changes.
TradeRecommendation trade(int team, double mine, double theirs) {
    return {{"given"}, team, {"received"}, mine, theirs};
}

TEST(FoundTradesTest, ATeamThatEveryTradeHurtsShowsOnlyTheMildest) {
    std::map<int, double> best{{1, -0.01}, {2, 0}};
    // Reads the map at each call, so a threshold changed later counts from the next takeIn.
    const auto threshold = [&](int team) { return best.at(team); };
    FoundTrades found;
    // Of team 2's trades, the one at -0.001 falls below the threshold of 0. Team 1's threshold is
    // -0.01, so its -0.02 goes and its -0.01, being equal, stays. The result is grouped by team,
    // with the best for the user first within each.
    found.takeIn({trade(2, 0.05, -0.001), trade(1, 0.001, -0.02), trade(2, 0.01, 0.01), trade(1, 0.09, -0.01),
                  trade(2, 0.03, 0.02)},
                 threshold);
    EXPECT_THAT(found.shown(), ElementsAre(trade(1, 0.09, -0.01), trade(2, 0.03, 0.02), trade(2, 0.01, 0.01)));

    best[1] = 0;
    // Team 1 now has a trade that does it no harm, so its -0.01 disappears, although that was
    // worth 0.09 to the user and this is worth only 0.002.
    found.takeIn({trade(1, 0.002, 0)}, threshold);
    EXPECT_THAT(found.shown(), ElementsAre(trade(1, 0.002, 0), trade(2, 0.03, 0.02), trade(2, 0.01, 0.01)));
}

TEST(FoundTradesTest, WhatStandsWhileTheSearchRunsIsThereAtItsEnd) {
    std::map<int, double> best{{1, -0.02}, {2, 0}};
    const auto threshold = [&](int team) { return best.at(team); };
    FoundTrades found;
    found.takeIn({trade(1, 0.09, -0.02), trade(2, 0.01, 0.01)}, threshold);
    // The mildest of team 1's is shown for want of a better, which a later find can make it.
    EXPECT_THAT(found.shown(), ElementsAre(trade(1, 0.09, -0.02), trade(2, 0.01, 0.01)));
    // Leaves out team 1's trade at -0.02, which the next batch does displace.
    EXPECT_THAT(found.standing(), ElementsAre(trade(2, 0.01, 0.01)));

    best[1] = 0;
    found.takeIn({trade(1, 0.003, 0.001), trade(2, 0.02, -0.01)}, threshold);
    EXPECT_THAT(found.shown(), ElementsAre(trade(1, 0.003, 0.001), trade(2, 0.01, 0.01)));
    EXPECT_THAT(found.standing(), ElementsAre(trade(1, 0.003, 0.001), trade(2, 0.01, 0.01)));
}

TEST(FoundTradesTest, KeepsTheUsersBestWithATeamBesideItsTwentyBestForBoth) {
    const auto anyThreshold = [](int) { return 0; };
    FoundTrades found;
    // Best for the user by far, but of little use to the other team.
    found.takeIn({trade(3, 0.9, 0.0001), trade(4, 0.2, 0.1)}, anyThreshold);
    for (int step = 1; step <= 25; ++step)
        found.takeIn({trade(3, 0.01 * step, 0.5)}, anyThreshold);
    // These are team 3's twenty best for both, its 0.9 trade as the user's best, and the single
    // trade of team 4.
    ASSERT_EQ(found.standing().size(), 22U);
    EXPECT_THAT(found.standing(), Contains(trade(3, 0.9, 0.0001)));
    EXPECT_THAT(found.standing(), Contains(trade(4, 0.2, 0.1)));

    // A better one for the user takes its place, and the old best goes, being 21st for both.
    found.takeIn({trade(3, 0.95, 0.00001)}, anyThreshold);
    EXPECT_THAT(found.shown(), Contains(trade(3, 0.95, 0.00001)));
    EXPECT_THAT(found.shown(), Not(Contains(trade(3, 0.9, 0.0001))));
    EXPECT_EQ(found.shown().size(), 22U);

    // A trade that hurts the team is no best of the user's while another leaves it no worse off.
    found.takeIn({trade(4, 0.99, -0.001)}, [](int) { return -0.01; });
    // The threshold of -0.01 would let -0.001 through. What keeps the trade out is team 4's
    // earlier one, which is worth less to the user but helps the team.
    EXPECT_THAT(found.shown(), Not(Contains(trade(4, 0.99, -0.001))));
}

TEST(FoundTradesTest, KeepsTheTwentyBestOfATeam) {
    FoundTrades found;
    for (int gain = 1; gain <= 25; ++gain)
        found.takeIn({trade(3, gain, 0.5)}, [](int) { return 0; });
    // The gains from 25 down to 6 make twenty; 1 to 5 have been pushed out.
    ASSERT_EQ(found.shown().size(), 20U);
    EXPECT_EQ(found.shown().front().myChange, 25);
    EXPECT_EQ(found.shown().back().myChange, 6);
}

TEST(SearchTextsTest, CountsTheTradesAndEstimatesTheTime) {
    // The unit is chosen before rounding: 59,960 ms is still under a minute, so it reads "60
    // seconds", and one millisecond short of an hour reads "60 minutes".
    const std::pair<double, const char*> times[] = {
        {0, "0 seconds"},     {1'000, "1 second"},       {59'940, "59.9 seconds"}, {59'960, "60 seconds"},
        {60'000, "1 minute"}, {3'599'999, "60 minutes"}, {3'600'000, "1 hour"},    {86'400'000, "1 day"},
    };
    for (const auto& [milliseconds, text] : times)
        EXPECT_EQ(searchTimeText(milliseconds), text);

    // The first figure is the total of the others, 400 + 9,600. The last count, 0, gets no line.
    EXPECT_THAT(searchPlanLines({10'000, 400, 9'600, 0}, 2, 2000),
                ElementsAre("Number of 1x1 trades to evaluate: 400", "Number of 2x2 trades to evaluate: 9600",
                            "Total trades to evaluate: 10000", "Estimated time to complete: 38.8 minutes"));
    EXPECT_EQ(searchTimeText(estimatedSearchTime(5 * 3'600'000 / 0.116417887, 1)), "4.6 hours");
    // The closing line adds up the counts read from the texts, 400 + 25 = 425, and the number of
    // pruned trades has no part in it.
    EXPECT_EQ(searchProgressLines({"Evaluating 1x1 Trades: 400 of 400 completed. (0 pruned.)",
                                   "Evaluating 2x2 Trades: 25 of 9600 completed."},
                                  10'000)
                  .back(),
              "Total trades evaluated: 425 of 10000");
}

TEST(SearchTextsTest, MarksALineDoneOnlyOnceItsEveryTradeIsTried) {
    const QString oneForOne = "Evaluating 1x1 Trades: %1 of 400 completed.";
    const QString twoForTwo = "Evaluating 2x2 Trades: %1 of 9600 completed. (0 pruned.)";
    // With both sizes complete the count is 3, because the line with the total is then done as
    // well. In the last case "0 of 0" does not count as done while the line before it is
    // unfinished.
    const std::pair<QStringList, int> cases[] = {
        {{oneForOne.arg(0), twoForTwo.arg(0)}, 0},
        {{oneForOne.arg(399), twoForTwo.arg(0)}, 0},
        {{oneForOne.arg(400), twoForTwo.arg(0)}, 1},
        {{oneForOne.arg(400), twoForTwo.arg(9599)}, 1},
        {{oneForOne.arg(400), twoForTwo.arg(9600)}, 3},
        {{oneForOne.arg(40), "Evaluating 2x2 Trades: 0 of 0 completed."}, 0},
    };
    for (const auto& [lines, done] : cases)
        EXPECT_EQ(finishedLines(searchProgressLines(lines, 10'000)), done) << lines.join(' ').toStdString();
}

} // namespace
} // namespace tessellor
