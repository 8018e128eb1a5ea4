/*
 * Exercises the team rating page on a loaded league: its colours and sentences, and the trade and
 * waiver analyses that it starts. The page's analyses run in the shared RecommendTrades and
 * RecommendWaivers engines, in slices on a test scheduler, so a test decides when they advance.
 * That makes it possible to leave the page, start another search or log off in the middle of one.
 * Such an interruption must end the analysis and let a new one be offered later.
 */
#include "engines/recommend_trades.h"
#include "engines/recommend_waivers.h"
#include "engines/team_rating.h"
#include "support/ui/screens_test.h"
#include "ui/team/rating/breakdown_grid.h"
#include "ui/team/rating/rating_texts.h"

namespace tessellor {
namespace {

TEST(RankColours, RunFromGreenThroughYellowToRed) {
    EXPECT_EQ(calculateRankingBackgroundColor(1, 12, false), QColor(0x00b414));
    // Rank 7 of 12 lies 6/11 of the way, just past the middle, so red (0x98) already outweighs
    // green (0x88) a little.
    EXPECT_EQ(calculateRankingBackgroundColor(7, 12, false), QColor(0x988801));
    EXPECT_EQ(calculateRankingBackgroundColor(12, 12, false), QColor(0xb40014));
}

class TeamTest : public ScreensTest {
protected:
    TeamTest() { openLeague(LeagueProvider::MY_FANTASY_LEAGUE); }

    void showRating() {
        homeView().pageNavigation(PageNumber::TeamRating);
        settle();
    }

    AbstractPage& home = *homeView().page(PageNumber::Home);
    // Bound before the constructor's body opens the league, so the base class must already have
    // built the pages. The static_cast relies on the page at TeamRating being a HomePage::Scorvin.
    HomePage::Scorvin& rating = static_cast<HomePage::Scorvin&>(*homeView().page(PageNumber::TeamRating));
};

TEST_F(TeamTest, TheWaiverSentenceNamesTheToolAndItsRoundsAlike) {
    TeamRating found;
    found.waiverGains = {"0.5", "0.25"};
    found.totalWaiverGain = "0.75";
    EXPECT_EQ(waiverSentence(found), "Tessellor's Waiver Recommendations tool found 2 rounds that improve your overall "
                                     "probability to win by 0.5% and 0.25% respectively, for a total improvement of "
                                     "0.75%.");
    // The number of gains decides between "2 rounds that improve" and "1 round that improves". For
    // CBS the sentence speaks of the top three moves instead of rounds.
    found.waiverGains = {"0.5"};
    EXPECT_THAT(waiverSentence(found).toStdString(), testing::HasSubstr(" found 1 round that improves "));
    LeagueConfiguration::instance().setLeagueProvider(LeagueProvider::CBS);
    EXPECT_THAT(waiverSentence(found).toStdString(),
                testing::StartsWith("Tessellor's Waiver Recommendations tool found that the top three moves"));
}

TEST_F(TeamTest, ALeagueThatFailsToLoadShowsNothingOfTheOneBefore) {
    // Makes sure there is something to lose: without a first successful load, the empty values
    // expected below would prove nothing.
    ASSERT_NE(home.property("winChampionship"), "");
    showRating();
    ASSERT_TRUE(rating.hasRating());

    // Every later request for rosters meets this script, so opening the league again fails, and
    // both pages must then be blank.
    platform.router.script({.matching = "TYPE=rosters", .times = local::Script::ALWAYS});
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    homeView().pageNavigation(PageNumber::Home);
    EXPECT_EQ(home.property("winChampionship"), "");
    EXPECT_EQ(home.property("projFP"), "");
    EXPECT_EQ(home.property("roster").value<RowModel*>()->count(), 0);
    showRating();
    EXPECT_FALSE(rating.hasRating());
    EXPECT_FALSE(rating.canAnalyse());
}

TEST_F(TeamTest, OneAnalysisRunsAtATimeAndBothAreOfferedAgain) {
    showRating();
    rating.startTradeFinder();
    // Comes while the trade search is running, so it must have no effect: in the end just the
    // trades have a result.
    rating.startWaiverAnalysis();
    EXPECT_FALSE(rating.canAnalyse());
    ASSERT_TRUE(platform.scheduler.runUntil([&] { return rating.canAnalyse(); }));
    EXPECT_NE(rating.trades()->result(), "");
    EXPECT_EQ(rating.waivers()->result(), "");
}

// Both analyses are stopped by the same drop analysis, so a search in the waiver engine must end a
// trade search as well. The stopped analysis keeps a text saying so, although its page is not on
// show at the time.
TEST_F(TeamTest, AnAnalysisThatAnotherSearchStopsWhileThePageIsLeftSaysSo) {
    const std::pair<RatingAnalysis*, void (HomePage::Scorvin::*)()> analyses[] = {
        {rating.waivers(), &HomePage::Scorvin::startWaiverAnalysis},
        {rating.trades(), &HomePage::Scorvin::startTradeFinder},
    };
    for (const auto& [analysis, start] : analyses) {
        showRating();
        // Each reading of the clock now costs 100 ms, so a time slice is used up quickly and the
        // analysis is still under way when the page is left.
        platform.clock.setCostOfReading(100ms); // A slice for a step or two.
        (rating.*start)();
        ASSERT_TRUE(analysis->isRunning()) << analysis->property("task").toString().toStdString();
        homeView().pageNavigation(PageNumber::Home);
        RecommendWaivers::instance().startDropAnalysis(LeagueConfiguration::instance().myTeamID(),
                                                       PageTag::WAIVER_RECOMMENDATIONS);
        EXPECT_FALSE(analysis->isRunning());
        EXPECT_THAT(analysis->result().toStdString(), testing::StartsWith("This analysis was stopped before its end"));
        ASSERT_TRUE(platform.scheduler.runUntil([] { return !RecommendWaivers::instance().isRunning(); }));
        // Readings are free again before the page returns, so that slices have their usual length
        // and the next round starts from the same state.
        platform.clock.setCostOfReading(0ms);
        showRating();
        EXPECT_TRUE(platform.scheduler.runUntil([&] { return rating.canAnalyse(); }));
    }
}

TEST_F(TeamTest, LoggingOffStopsAnAnalysis) {
    showRating();
    rating.startTradeFinder();
    ASSERT_TRUE(RecommendTrades::instance().isRunning());
    homeView().logOff();
    EXPECT_FALSE(RecommendTrades::instance().isRunning());
    EXPECT_FALSE(rating.trades()->isRunning());
    settle();
    // Nothing may stay queued after logging off, or a leftover step would run without its league.
    EXPECT_EQ(platform.scheduler.pendingCount(), 0);
}

} // namespace
} // namespace tessellor
