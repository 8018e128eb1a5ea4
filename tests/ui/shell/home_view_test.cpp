/*
 * Covers the home view: moving between pages, landing after a load, logging off, the back key, and
 * passing engine reports on to the page that waits for them. The fixture's pages note each hook
 * called on them with their page number, so the order of calls can be compared as text. Loads run
 * on the virtual scheduler, which lets a test stop in the middle of one and see what is left.
 * Popups, progress and the current page are shared by the whole view, so several tests set them up
 * first to see them put back.
 */
#include "engines/scorvin.h"
#include "platform/files.h"
#include "ui/dialogs/alert_box.h"
#include "ui/shell/popups/about_us.h"
#include "ui/shell/shell_test.h"

namespace tessellor {
namespace {

using enum PageNumber;
using HomeView = ShellTest;

TEST_F(HomeView, NavigationRunsTheHooksOfTheLeaguesPhase) {
    // The notes list the hooks in the order they ran. PREVIOUS runs none, even with a refresh
    // asked for, while going to Account during a draft also stops the draft controller and clears
    // page 1.
    const struct {
        QString phase;
        PageNumber page;
        bool refresh;
        QString hooks;
    } cases[] = {
        {RosterState::PREVIOUS, Home, true, ""},
        {RosterState::INSEASON, Lineup, true, "6 refresh"},
        {RosterState::INSEASON, Account, false, "0 refresh"},
        {RosterState::DRAFT, DraftBoard, false, "3 refresh"},
        {RosterState::DRAFT, DraftPickRecommendations, true, "draft refresh, draft init, draft recommend, 2 refresh"},
        {RosterState::DRAFT, Account, false, "0 refresh, draft stop, 1 clear"},
    };
    for (const auto& [phase, page, refresh, hooks] : cases) {
        setPhase(phase);
        view.pageNavigation(page, refresh);
        EXPECT_EQ(notes(), hooks);
        EXPECT_EQ(view.header()->headerText(), "Page " + QString::number(static_cast<int>(page)));
    }
}

// Where the last two columns agree, the landing leaves the page alone. Trade evaluation is kept by
// a team rating slot during a draft, but an ordinary slot in the same phase is sent on to MyTeam.
TEST_F(HomeView, LandsByTheSlotsKindAndThenByThePhase) {
    const struct {
        SlotKind kind;
        QString phase;
        PageNumber from;
        PageNumber landing;
    } cases[] = {
        {SlotKind::TradeEvaluation, RosterState::DRAFT, Account, TradeEvaluation},
        {SlotKind::TeamRating, RosterState::INSEASON, Account, TeamRating},
        {SlotKind::TeamRating, RosterState::DRAFT, TradeEvaluation, TradeEvaluation},
        {SlotKind::Ordinary, RosterState::DRAFT, TradeEvaluation, MyTeam},
        {SlotKind::Dynasty, RosterState::INSEASON, Waivers, Home},
        {SlotKind::Ordinary, RosterState::INSEASON, TradeEvaluation, TradeEvaluation},
        {SlotKind::Ordinary, RosterState::PREVIOUS, Waivers, Waivers},
    };
    for (const auto& [kind, phase, from, landing] : cases) {
        // The slot's kind comes from the account profile, so the profile has to be loaded before
        // the landing page is asked for.
        AccountProfile::loadRightProductType({.subscription = AccountProfile::newSlotDescriptor(kind)});
        setPhase(phase);
        show(from);
        bridge.goToLandingPage();
        EXPECT_EQ(view.getCurrentPage(), landing) << static_cast<int>(kind) << ' ' << phase.toStdString();
    }
}

TEST_F(HomeView, ALoadShowsTheStripAndEndsOnARefreshedLandingPage) {
    startLeague(selectLeagueOf(LeagueProvider::MY_FANTASY_LEAGUE));
    EXPECT_TRUE(view.hgProgress()->isVisible());
    EXPECT_EQ(view.getCurrentPage(), Account);
    // Marked as cleared in the middle of the load, so that the check at the end can only succeed
    // if the run itself asked for the clearing again.
    PageStatus::markCleared(PageStatus::Home);

    // A progress dialog must leave the run's pending step alone.
    shell.progressBox.ShowTaskProgress();
    shell.progressBox.updateProgressBox(1, 0.5);
    waitForLeague();

    EXPECT_FALSE(view.hgProgress()->isVisible());
    EXPECT_EQ(view.getCurrentPage(), Home);
    // Only the end is compared, since the load leaves other notes before it. Number 5 is Home, the
    // page landed on.
    EXPECT_TRUE(notes().endsWith("5 refresh"));
    EXPECT_TRUE(PageStatus::needsToBeCleared(PageStatus::Home));
    EXPECT_EQ(RosterState::LEGAL_VALUES(), QStringList({"Draft", "In-Season"}));
    EXPECT_EQ(LeagueType::LEGAL_VALUES(), QStringList({"Dynasty", "Keeper", "Redraft"}));
}

TEST_F(HomeView, AGuestIsOfferedAnAccountOverTheTeamRating) {
    int offers = 0;
    const Subscription listening = shell.links.displayRegistrationPopup.connect([&] { ++offers; });
    AccountProfile::setIsGuestUser(true);
    startLeague(selectLeagueOf(LeagueProvider::MY_FANTASY_LEAGUE));

    // The offer must come once for the whole load, and the guest lands on the team rating where
    // others land on Home.
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(view.getCurrentPage(), TeamRating);
}

TEST_F(HomeView, LoggingOffDuringALoadLeavesNothingRunning) {
    // Clears the account when the view asks for the account page to be set up, a part of logging
    // off that would otherwise have no listener here.
    const Subscription accountPage = shell.links.initAccount.connect(AccountProfile::clear);
    startLeague(selectLeagueOf(LeagueProvider::MY_FANTASY_LEAGUE));
    // Stops as soon as the teams have arrived, while the rest of the load is still under way.
    ASSERT_TRUE(platform.scheduler.runUntil([&] { return !league.teams().empty(); }));
    show(TeamRating);
    // Set to false, and the opacity lowered, so that the checks at the end show logging off at
    // work and not values that were there from the start.
    pages.back().hasEndedWork = false;
    view.setOpacity(0.45);
    showPopup<AboutUs>();

    view.logOff();
    EXPECT_THAT(notes().toStdString(), testing::HasSubstr("draft stop, 11 clear, 12 clear"));
    // Lets the answers already on their way arrive before the requests are forgotten. A count of
    // zero after settling then means that none of them set off further work.
    platform.scheduler.advance(VirtualNetwork::LATENCY);
    platform.router.clearRequests();
    settle();

    EXPECT_EQ(platform.router.count(), 0);
    EXPECT_TRUE(pages.back().hasEndedWork);
    EXPECT_FALSE(StartUp::runningCalculations());
    EXPECT_FALSE(view.hgProgress()->isVisible());
    EXPECT_TRUE(league.teams().empty());
    EXPECT_EQ(PopupStack::instance().top(), nullptr);
    EXPECT_EQ(view.getCurrentPage(), Account);
    EXPECT_EQ(view.opacity(), 1);
}

TEST_F(HomeView, BackClosesAPopupFirstAndLeavesEveryPageButTheAccount) {
    for (const PageNumber page : {Account, TradeDesk}) {
        show(page);
        // False tells the caller that the view made no use of the key, and the page stays as it
        // is.
        EXPECT_FALSE(view.handleBackKey());
    }
    // A page without tabs goes back to where it was opened, past any other such page.
    show(Lineup);
    show(TeamRating);
    show(TradeEvaluation);
    EXPECT_TRUE(view.handleBackKey());
    EXPECT_EQ(view.getCurrentPage(), Lineup);
    // Showing Account makes it the page to go back to, in place of the Lineup used before.
    show(Account);
    show(TeamRating);
    EXPECT_TRUE(view.handleBackKey());
    EXPECT_EQ(view.getCurrentPage(), Account);

    show(TradeFinder);
    shell.progressBox.ShowTaskProgress();
    // There are now two popups above the page, so it takes three presses to leave: the top popup,
    // the progress box, then the page.
    showPopup<AboutUs>();

    EXPECT_TRUE(view.handleBackKey());
    EXPECT_EQ(view.getCurrentPage(), TradeFinder);
    // The progress box goes as its close button takes it, and only then the page.
    EXPECT_TRUE(view.handleBackKey());
    EXPECT_EQ(view.getCurrentPage(), TradeFinder);
    EXPECT_EQ(PopupStack::instance().top(), nullptr);
    EXPECT_TRUE(view.handleBackKey());
    EXPECT_EQ(view.getCurrentPage(), Account);

    // A modal popup that keeps the key keeps it from the page behind.
    show(TradeFinder);
    Global::utility().showAlert("Sure?", {}, Alert::YES | Alert::NO);
    // The key counts as handled although nothing closes, which is how the alert keeps it from the
    // page behind.
    EXPECT_TRUE(view.handleBackKey());
    EXPECT_EQ(view.getCurrentPage(), TradeFinder);
    EXPECT_TRUE(AlertBox::instance().isOpen());
}

TEST_F(HomeView, EngineReportsReachOnlyTheShownPageThatWaitsForThem) {
    // The three trade reports go to either trade page, under its own number. Waivers notes one
    // report of each kind although two tags are sent, because the unknown tag is ignored.
    const std::pair<PageNumber, QString> cases[] = {
        {TradeFinder, "9 trades progress, 9 trades found, 9 trades done"},
        {TeamRating, "12 trades progress, 12 trades found, 12 trades done"},
        {Waivers, "7 drops, 7 waivers"},
        {Home, ""},
    };
    for (const auto& [page, reports] : cases) {
        show(page);
        bridge.updateTradeFinderProgressBar({}, 0.5);
        bridge.fillTradeRecommendations();
        bridge.onTradeFinderCompleted();
        for (const char* tag : {PageTag::WAIVER_RECOMMENDATIONS, "UNKNOWN"}) {
            bridge.updateDropAnalysisProgress(tag);
            bridge.updateWaiverRecommendationsProgress(tag);
        }
        EXPECT_EQ(notes(), reports);
    }
}

TEST_F(HomeView, TheTeamRatingGoesOnWhileAnotherPageIsShown) {
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    show(Waivers);
    auto& rating = StaticSeasonCalculator::Scorvin::instance();
    rating.run();
    // The engine is started directly, under its own tag, while Waivers is shown. It has to finish
    // without its page, and its progress must not be taken for the waiver page's.
    rating.startWaiverAnalysis(PageTag::SCORVIN);

    EXPECT_TRUE(platform.scheduler.runUntil([&] { return rating.waiverAnalysisCompleted(); }));
    EXPECT_EQ(notes(), "");
}

TEST_F(HomeView, LogTextsAreAppendedAsTheyStand) {
    bridge.writeLog("Größe");
    bridge.writeLog("42");
    // Each text is added to the end of the file with no line break or separator, so a caller that
    // wants lines must supply them. The accented letters come back unchanged.
    EXPECT_EQ(readFile(platform.device.documentsFolder() + "/QRW_LOG.txt"), "Größe42");
}

} // namespace
} // namespace tessellor
