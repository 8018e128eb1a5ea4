/*
 * Takes one loaded league through its lineup, waiver, trade analysis, trade finder and trade
 * evaluation pages in a fixed order, once for each of four weeks. Background work on a page is run
 * until it is idle or has its result before the next page is shown, so no calculation is cut short
 * by the one after it.
 */
#include "ui/season/season_test.h"

namespace tessellor {
namespace {

/// By week: before the season, in its last regular week, and in the playoffs, which the user's team may have missed.
class AnyWeekTest : public SeasonTest, public testing::WithParamInterface<int> {
protected:
    AnyWeekTest() : SeasonTest(cheapServerOptions(GetParam())) {}
};

TEST_P(AnyWeekTest, EveryPageComesToAnAnswer) {
    SeasonScreens& pages = screens.season;
    show(PageNumber::Lineup);
    EXPECT_GT(pages.lineup.property("total").toDouble(), 0);

    show(PageNumber::Waivers);
    runUntil([&] { return pages.waivers.isChoosing(); });
    pages.waivers.getRecommendations();
    runUntil([&] { return pages.waivers.isChoosing(); });

    show(PageNumber::TradeAnalysis);
    // A chance of exactly 0 for the user's team decides two expectations: the IS-001 notice is
    // open, and the trade's change is given in fantasy points instead of a percentage.
    const bool hasNoChance = details.getLastResult().at(league.myTeamID()) == 0;
    EXPECT_EQ(Info::instance().isOpen() && Info::instance().msgID() == "IS-001", hasNoChance);
    settle();
    pages.tradeAnalysis.toggleGiven(0);
    pages.tradeAnalysis.toggleReceived(0);
    pages.tradeAnalysis.analyze();
    runUntil([&] { return pages.tradeAnalysis.effects()->count() == 2; });
    const QString change = pages.tradeAnalysis.effects()->at(0)["change"].toMap()["figure"].toString();
    EXPECT_TRUE(change.endsWith(hasNoChance ? " fantasy points" : "%"));

    show(PageNumber::TradeFinder);
    // Teams start out ticked, so flipping from index 1 on leaves only the first to search.
    for (int team = 1; team < pages.tradeFinder.teams()->count(); ++team)
        pages.tradeFinder.teams()->toggle(team);
    pages.tradeFinder.StartTradeRec();
    runUntil([&] { return !pages.tradeFinder.isSearching(); });

    show(PageNumber::TradeEvaluation);
    pages.tradeEvaluation.toggleTraded(0, 0);
    pages.tradeEvaluation.analyze();
    runUntil([&] { return !pages.tradeEvaluation.isEvaluating(); });
    EXPECT_NE(pages.tradeEvaluation.resultHeader(), "");
    EXPECT_FALSE(Msg::instance().isOpen());
}

INSTANTIATE_TEST_SUITE_P(Weeks, AnyWeekTest, testing::Values(0, 14, 15, 17));

} // namespace
} // namespace tessellor
