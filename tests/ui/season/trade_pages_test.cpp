/*
 * Exercises the trade finder, trade analysis and trade evaluation pages, whose long calculations
 * go on while the user leaves, cancels, reloads or asks for more. The waiver page takes the engine
 * from a running trade search, which the finder tests use to interrupt it. An evaluation
 * recalculates the league under one projection provider after another and has to put the user's
 * own blend back however it ends. The tests step the scheduler up to a condition, so as to act
 * while a calculation is at a chosen point.
 */
#include "engines/trade_analyzer.h"
#include "league/sport/sport_info.h"
#include "local_server/application/database.h"
#include "platform/json.h"
#include "platform/numbers.h"
#include "projections/projection_customizations.h"
#include "ui/season/season_test.h"
#include "ui/shell/progress/progress_box.h"
#include "ui/shell/progress/progress_texts.h"

namespace tessellor {
namespace {

using testing::ElementsAre;

QStringList lines(ProgressBox& box) {
    QStringList texts;
    for (const RowModel::Row& row : box.taskList()->rows())
        texts << row["text"].toString();
    return texts;
}

// Flips each tick from the given index on, so a second call with the same arguments restores the
// list.
void toggleAll(TickList* list, int from = 0) {
    for (int index = from; index < list->count(); ++index)
        list->toggle(index);
}

class TradeFinderTest : public SeasonTest {
protected:
    /// With two teams only.
    void startSearch() {
        show(PageNumber::TradeFinder);
        // Teams start out ticked, so flipping those from index 2 on leaves the first two.
        toggleAll(page.teams(), 2);
        page.StartTradeRec();
        ASSERT_TRUE(ProgressBox::instance().isOpen());
    }

    /// Lets the waiver search take the engine from the trade search once it has found some trades, and returns to
    /// the page, which says how far the search got.
    void stopSearch() {
        startSearch();
        // Waits for the first find and no longer, so that the search is still under way when the
        // waiver page interrupts it.
        runUntil([this] { return !page.trades().empty(); });
        show(PageNumber::Waivers);
        runUntil([this] { return screens.season.waivers.isChoosing(); });
        show(PageNumber::TradeFinder);
        ASSERT_FALSE(page.isSearching());
        ASSERT_NE(page.stoppedText(), "");
    }

    /// Of the stopped search's trades, those tried and all of them.
    std::pair<double, double> stoppedCounts() const {
        const QString stopped = page.stoppedText();
        return {stopped.section(' ', 0, 0).toDouble(), stopped.section(' ', 2, 2).toDouble()};
    }

    TradeRecommendations& page = screens.season.tradeFinder;
    ProgressBox& box = ProgressBox::instance();
};

TEST_F(TradeFinderTest, ASearchWithNothingToTryIsRefused) {
    show(PageNumber::TradeFinder);
    // The user's own team is not offered as a partner.
    EXPECT_EQ(page.teams()->count(), league.numOfTeams() - 1);
    const std::pair<TickList*, const char*> cases[] = {
        {page.myTeamRoster(), "Please select at least one player to trade."},
        {page.positions(), "Please select at least one position to trade with."},
        {page.teams(), "Please select at least one team to trade with."},
    };
    for (const auto& [list, alert] : cases) {
        // The list starts out fully ticked, so this empties it. The same call at the end of the
        // pass fills it again, which leaves just one empty list per case and so just one possible
        // alert.
        toggleAll(list);
        page.StartTradeRec();
        EXPECT_EQ(answerAlert(), alert);
        EXPECT_FALSE(page.isSearching() || ProgressBox::instance().isOpen());
        toggleAll(list);
    }
}

TEST_F(TradeFinderTest, ASearchThatEndsUnseenClosesItsDialogAndKeepsItsTrades) {
    startSearch();
    // The home page leaves the search running, unlike the waiver page in the next test.
    show(PageNumber::Home);
    runUntil([this] { return !page.isSearching(); });
    EXPECT_FALSE(ProgressBox::instance().isOpen());

    show(PageNumber::TradeFinder);
    EXPECT_GT(page.recommendations()->count(), 0);
    // The ticks set before the search are still there after the page was left.
    EXPECT_EQ(page.teams()->tickedIDs().size(), 2U);
}

TEST_F(TradeFinderTest, AnotherPagesEngineStopsTheSearchAndWhatWasFoundStays) {
    startSearch();
    runUntil([this] { return !page.trades().empty(); });
    show(PageNumber::Waivers);
    runUntil([this] { return screens.season.waivers.isChoosing(); });

    EXPECT_FALSE(page.isSearching() || ProgressBox::instance().isOpen());
    show(PageNumber::TradeFinder);
    EXPECT_FALSE(page.trades().empty());
}

TEST_F(TradeFinderTest, ASearchThatGoesOnEstimatesFromTheTradesItTriesSinceThen) {
    stopSearch();
    const auto [tried, total] = stoppedCounts();
    page.goOn();
    ASSERT_TRUE(page.isSearching() && box.isOpen());
    // The bar takes up where the search stopped instead of at zero.
    EXPECT_DOUBLE_EQ(box.property("fraction").toDouble(), tried / total);
    // No trade has been tried since the reopening, so there is no rate to estimate from yet.
    EXPECT_EQ(box.property("completionTime"), "");

    // Time and trades alike are counted from the reopening.
    const Millis reopened = platform.clock.elapsed();
    runUntil([&] { return box.property("fraction").toDouble() > tried / total; });
    const double fraction = box.property("fraction").toDouble();
    const double seconds = std::chrono::duration<double>(platform.clock.elapsed() - reopened).count();
    // The rate comes from the share gained since the reopening. Had the search gone on at 0.2 and
    // reached 0.3 after 5 seconds, the remaining 0.7 would take 5 * 0.7 / 0.1 = 35 seconds.
    // Counting the earlier 0.2 as well would make the estimate far too short.
    EXPECT_EQ(box.property("completionTime"),
              TaskListDialog::ESTIMATED_TIME +
                  displayTime(roundHalfUp(seconds * (1 - fraction) / (fraction - tried / total))));
}

TEST_F(TradeFinderTest, StartingAStoppedSearchAgainTriesEveryTradeFromTheFirst) {
    stopSearch();
    const QString stopped = page.stoppedText();
    const double total = stoppedCounts().second;

    // Cancelling this warning keeps the stopped search and its text as they were. Accepting it, as
    // below, discards the trades found and starts from zero.
    page.showNotificationPopup();
    EXPECT_EQ(answerAlert(Alert::CANCEL).left(40), "Warning: Trade Recommendations can run f");
    EXPECT_FALSE(page.isSearching() || box.isOpen());
    EXPECT_EQ(page.stoppedText(), stopped);

    page.showNotificationPopup();
    answerAlert(Alert::OK);
    ASSERT_TRUE(page.isSearching() && box.isOpen());
    EXPECT_EQ(page.stoppedText(), "");
    EXPECT_EQ(page.recommendations()->count(), 0);
    EXPECT_EQ(box.property("fraction"), 0.0);
    EXPECT_THAT(lines(box), testing::Contains(QString("    Total trades to evaluate: %1").arg(total)));

    runUntil([this] { return !page.isSearching(); });
    // One arg call fills both markers, so the line must show as many trades tried as were planned.
    EXPECT_THAT(lines(box), testing::Contains(QString("+ Total trades evaluated: %1 of %1").arg(total)));
    EXPECT_GT(page.recommendations()->count(), 0);
    // Gone on from, a search that is done has nothing left to try.
    page.goOn();
    EXPECT_FALSE(page.isSearching());
}

TEST_F(TradeFinderTest, AReloadIsNotHeldUpAndTakesTheOfferWithIt) {
    startSearch();
    runUntil([this] { return !page.trades().empty(); });
    page.confirmSendTrade(0);
    ASSERT_EQ(Info::instance().msgID(), "TF-001");

    homeView().restartSeasonCalculator();
    // The rosters are in but the calculation is not done. A search asked for now is ignored, and
    // the offer opened above must have gone along with the trades it came from.
    runUntil([this] { return league.rosterState() == RosterState::INSEASON; });
    show(PageNumber::TradeFinder);
    page.StartTradeRec();
    EXPECT_FALSE(page.isSearching() || Info::instance().isOpen());
    waitForLeague();

    show(PageNumber::TradeFinder);
    EXPECT_TRUE(page.isReady() && page.trades().empty());
    // The reload ticks every team again, although the search had been narrowed to two.
    EXPECT_EQ(std::ssize(page.teams()->tickedIDs()), page.teams()->count());
}

class TradeAnalysisTest : public SeasonTest {
protected:
    TradeAnalysis& page = screens.season.tradeAnalysis;
};

TEST_F(TradeAnalysisTest, WhatIsAskedOfABusyEngineWaitsItsTurn) {
    show(PageNumber::TradeAnalysis);
    // The table ends up with the whole roster, as checked below, so at two rows the engine is
    // still busy filling it. The requests that follow therefore have to wait.
    runUntil([this] { return page.myTeamTable()->count() == 2; });
    page.selectTeam(3);
    page.toggleGiven(0);
    page.analyze();
    // One player is given for none, so the page asks first; yes lets it balance the trade.
    answerAlert(Alert::YES);
    runUntil([this] { return page.effects()->count() == 2; });

    const int players = page.myTeamTable()->count();
    EXPECT_EQ(players, league.rosterSize());
    // The balancing has ticked the last player of the other team's table in return for the one
    // given.
    EXPECT_TRUE(flag(page.tradePlayersTable(), players - 1, "ticked"));
    EXPECT_EQ(text(page.effects(), 1, "team"), league.getTeam(3)->name);
    EXPECT_FALSE(flag(page.effects(), 0, "isGain"));

    // Ticks are remembered for each team. Against team 4 the given player stands alone, while
    // going back to team 3 finds its one ticked player again and the trade even.
    page.selectTeam(4);
    EXPECT_FALSE(page.isEven());
    page.selectTeam(3);
    EXPECT_TRUE(page.isEven());
}

TEST_F(TradeAnalysisTest, ATradeThatCannotBeBalancedIsNotAnalysed) {
    show(PageNumber::TradeAnalysis);
    settle();
    // With a single player left on this roster, two given cannot be matched by two in return. This
    // is done after settling, when the engine is idle.
    TradeAnalyzer::instance().teamPlayers().at(1).resize(1);
    page.toggleGiven(0);
    page.toggleGiven(1);
    page.analyze();
    // Accepts the offer to balance the trade; the alert that follows says that this failed.
    answerAlert(Alert::YES);

    EXPECT_TRUE(answerAlert().startsWith("This trade cannot be balanced"));
    EXPECT_FALSE(TradeAnalyzer::instance().isRunning() || page.offersResults());
}

TEST_F(TradeAnalysisTest, APageThatWasLeftDoesNotTakeTheEngineFromTheNext) {
    show(PageNumber::TradeAnalysis);
    // Leaves at the moment the engine completes. What the page would do next with that result must
    // not happen, or it would compete with the waiver page for the engine.
    runUntil([] { return TradeAnalyzer::instance().isCompleted(); });
    show(PageNumber::Waivers);
    settle();
    EXPECT_TRUE(screens.season.waivers.isChoosing());
    EXPECT_EQ(page.tradePlayersTable()->count(), 0);
}

class TradeEvaluationTest : public SeasonTest {
protected:
    // Gives the user a blend of his own and recalculates, so that the results a test starts from
    // belong to it. The shares add up to 100 and all differ, so two that were swapped would be
    // noticed. The last step ticks one player, to have a trade to analyse.
    void SetUp() override {
        SeasonTest::SetUp();
        blend.setIsDefault(false);
        ASSERT_TRUE(blend.setBlendingMix({29, 57, 14}));
        homeView().restartSeasonCalculator();
        waitForLeague();
        show(PageNumber::TradeEvaluation);
        page.toggleTraded(0, 0);
    }

    // Settles first, to let the blend reach the server. The server stores fractions and the client
    // percentages, so 57 here is 0.57 there. The index moves on only in the last expectation,
    // which keeps both checks on the same provider.
    void expectUsersBlend() {
        settle();
        const int account = localServer.database().ownerOf(AccountProfile::selectedLeague()->leagueId).value();
        const Json stored = parseJson(localServer.database().accountSetup(account).value().toUtf8()).value();
        for (int provider = 0; const int percent : {29, 57, 14}) {
            EXPECT_EQ(stored["projectionProviderPercentages"][provider], percent / 100.0);
            EXPECT_EQ(blend.getProjectionProviderPercentage(provider++), percent);
        }
    }

    // An evaluation uses the providers one at a time. This stops while the given one is alone in
    // the blend, when the user's own mix is not in force.
    void runUntilProvider(int provider) {
        runUntil([&] { return blend.usedProjectionProviderIDs() == std::vector{provider}; });
    }

    ProjectionCustomizations& blend = ProjectionCustomizations::instance();
    TradeArbitration& page = screens.season.tradeEvaluation;
};

TEST_F(TradeEvaluationTest, LeavesTheLeagueAsItFoundIt) {
    const std::vector<double> chances = details.getLastResult();
    page.analyze();
    // Comes while the first evaluation is running and must not disturb it.
    page.analyze();
    runUntil([this] { return !page.isEvaluating(); });
    // Compared without any tolerance: the chances must be exactly those from before.
    EXPECT_EQ(details.getLastResult(), chances);
    expectUsersBlend();

    show(PageNumber::TradeEvaluation);
    EXPECT_NE(page.resultHeader(), "");
    // The verdict outlasts the first showing after the evaluation, and the second clears it.
    show(PageNumber::TradeEvaluation);
    EXPECT_EQ(page.resultHeader(), "");
}

TEST_F(TradeEvaluationTest, ATradeOfNobodyChangesNothingEvenInADynastyLeague) {
    league.setIsDynastyLeague(true);
    TradeEvaluation evaluation;
    evaluation.start({{{0, {}}, {1, {}}}});
    runUntil([&] { return !evaluation.isRunning(); });

    ASSERT_TRUE(league.isDynastyLeague());
    ASSERT_EQ(evaluation.opinions().size(), 3U);
    EXPECT_EQ(judgeTrade(evaluation.opinions()), TradeVerdict::HelpsNeither);
    const TradeProspects& team = evaluation.opinions()[0][0];
    EXPECT_NEAR(team.pointsAfter, team.pointsBefore, 1e-6);
    // The chances before the trade differ between two providers, which shows that each opinion was
    // calculated under its own blend.
    EXPECT_NE(team.winProbBefore, evaluation.opinions()[1][0].winProbBefore);
}

TEST_F(TradeEvaluationTest, AnInterruptionLeavesTheUsersBlendHereAndOnTheServer) {
    page.analyze();
    runUntilProvider(1);
    // Closing now, with one provider alone in the blend, must still bring the user's mix back.
    homeView().closeLeague();
    EXPECT_FALSE(page.isEvaluating() || SecondaryProgressBox::instance().isOpen());
    expectUsersBlend();
}

TEST_F(TradeEvaluationTest, AFailedCalculationGivesNoVerdict) {
    page.analyze();
    runUntilProvider(1);
    ASSERT_NE(page.resultHeader(), "");
    // A league without a roster place fails its check.
    const int rosterSize = league.rosterSize();
    league.setRosterSize(0);
    runUntil([] { return !StartUp::runningCalculations(); });
    ASSERT_FALSE(StartUp::hasResults());
    // Put back as soon as the calculation has failed, so that the one which restores the user's
    // results can succeed, as the later hasResults check requires.
    league.setRosterSize(rosterSize);

    runUntil([this] { return !page.isEvaluating(); });
    EXPECT_EQ(page.resultHeader(), "");
    EXPECT_TRUE(StartUp::hasResults());
    EXPECT_FALSE(SecondaryProgressBox::instance().isOpen());
    expectUsersBlend();
}

TEST_F(TradeEvaluationTest, NeedsThreeProviders) {
    // A provider last updated at 0 does not count as available, which leaves too few for an
    // evaluation.
    SportInfo::instance().projectionProviders[1].setLastUpdated(0);
    page.analyze();
    EXPECT_EQ(Msg::instance().msgID(), "VX-001");
    EXPECT_FALSE(page.isEvaluating());
}

TEST_F(TradeEvaluationTest, AListAlwaysEndsUpWithItsPickersTeam) {
    const QString second = league.getTeam(1)->name;
    const QString secondsFirstPlayer = text(page.team2Table(), 0, "player");
    // This team is already in the second picker, so both now name the same one. The choice stands,
    // but analysing is refused until one of them changes.
    page.selectTeam(0, second);
    EXPECT_EQ(answerAlert(), "Please select different teams to trade.");
    page.analyze();
    EXPECT_EQ(answerAlert(), "Please select different teams to trade.");

    page.selectTeam(1, league.getTeam(2)->name);
    EXPECT_THAT(page.teamNames(), ElementsAre(second, league.getTeam(2)->name));
    EXPECT_EQ(text(page.team1Table(), 0, "player"), secondsFirstPlayer);
    // The tick from SetUp went with the team that was replaced, so there is no trade to analyse.
    EXPECT_FALSE(page.canAnalyze());
}

} // namespace
} // namespace tessellor
