/*
 * Checks start-up runs from the opening of a slot to the landing page, or to the message they give
 * up with, in virtual time. Tests call open, which waits for the end of the run, or
 * HeadlessScreens::open, which returns at once so that the test can step in while the run is under
 * way. What happened is read from the league model, from the notes in utility and from the
 * requests that platform.router counted. Calls to forget and clearRequests start those records
 * afresh, so their place in a test decides what the later checks count.
 */
#include "platform/exception_text.h"
#include "platform/json.h"
#include "support/app/app_test.h"
#include "support/app/scripted_site.h"

#include <numeric>

namespace tessellor {
namespace {

using local::Fault;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

const QString& MANUAL = LeagueProvider::MANUAL;

double sumOf(const std::vector<double>& odds) {
    return std::accumulate(odds.begin(), odds.end(), 0.0);
}

class StartUpTest : public AppTest {
protected:
    ScriptedSite scriptedSite(const QString& provider, const SampleLeagueOptions& options = {}) {
        const SampleSeason& season = localServer.world().season();
        return {provider, season, makeSampleLeague(season, options)};
    }

    // Looks at the latest progress entry only, and stops as soon as that is of the task. The check
    // for empty comes first because back on an empty vector is undefined, and forget empties this
    // one.
    void runUntilTask(int task) {
        ASSERT_TRUE(platform.scheduler.runUntil(
            [&] { return !utility.startUpProgress.empty() && utility.startUpProgress.back().first == task; }));
    }

    // The clock runs on first, so that a late message or save would still be seen. ElementsAre
    // wants exactly one message, so a test with earlier ones must drop them with forget.
    void expectGivenUpWith(const QString& id) {
        settle();
        EXPECT_THAT(utility.messageIDs, ElementsAre(id));
        EXPECT_FALSE(StartUp::runningCalculations());
        EXPECT_FALSE(utility.isProgressBarVisible);
        EXPECT_EQ(callsOf(Operations::SAVE_LEAGUE_SETUP), 0);
    }
};

TEST_F(StartUpTest, TheHandMadeLeagueEndsWithTitleOddsAndBothSetUpsSaved) {
    const LeaguePtr slot = selectLeagueOf(MANUAL);
    ASSERT_TRUE(open(slot));
    settle();

    EXPECT_THAT(utility.messageIDs, IsEmpty());
    EXPECT_FALSE(utility.isProgressBarVisible);
    EXPECT_EQ(league.rosterState(), RosterState::DRAFT);
    EXPECT_THAT(details.getLastResult(), SizeIs(12));
    EXPECT_NEAR(sumOf(details.getLastResult()), 1, 1e-9);
    EXPECT_THAT(Drafts::instance().draftBoard, SizeIs(12 * 18));
    EXPECT_EQ(slot->name, "My League:Team 1");
    EXPECT_EQ(callsOf(Operations::SAVE_ACCOUNT_SETUP), 1);
    EXPECT_TRUE(storedSetup(*slot).contains("VER"));
}

TEST_F(StartUpTest, StepsKeepTheirGapsAndProgressFigures) {
    std::vector<Millis> times;
    // The recorder adds its entry before it runs the reaction, so times and startUpProgress share
    // their indexes: entry 3 was made at times[3]. This holds as long as no progress was noted
    // before this line.
    utility.reactions["updateStartUpProgressBar"] = [&] { times.push_back(platform.clock.elapsed()); };
    ASSERT_TRUE(open(MANUAL));

    const auto& progress = utility.startUpProgress;
    EXPECT_THAT(progress.front(), Pair(0, 0));
    EXPECT_TRUE(std::ranges::is_sorted(progress));

    const auto importStarted = std::ranges::find(progress, std::pair(1, 0.34)) - progress.begin();
    EXPECT_EQ(times.at(importStarted + 1) - times.at(importStarted), 300ms);

    std::vector<std::pair<int, double>> computing{{2, 0.818257}, {3, 0.826413}, {4, 0.855939}, {5, 0.864761}};
    // Team 0 gives 0.864761 and team 6 gives 0.864761 + 6 * 0.121162 / 12 = 0.925342. The doubles
    // are compared exactly below, so another order of the arithmetic could fail on the last bit.
    for (int team = 0; team < 12; ++team)
        computing.emplace_back(6, 0.864761 + team * 0.121162 / 12);
    computing.insert(computing.end(), {{7, 0.993295}, {8, 1}});
    const auto count = std::ssize(computing);
    EXPECT_EQ(std::vector(progress.end() - count, progress.end()), computing);
    // There are 4 + 12 + 2 = 18 entries, so 1800 ms from the first of them to the end of the run:
    // 17 gaps between entries and one after the last.
    EXPECT_EQ(platform.clock.elapsed() - times.end()[-count], count * 100ms);
    EXPECT_THAT(utility.trace, testing::IsSupersetOf({"Pelmark.run step 21 Started at", "Pelmark.run Completed at"}));
}

TEST(StartUp, QuickPacingGivesIdenticalResults) {
    // Each call builds and tears down a world of its own, so both runs begin from a fresh sign-in.
    // The odds must then match exactly, not just nearly.
    const auto titleOddsUnder = [](const QString& pacing) {
        AppWorld world;
        world.platform.settings.set("pacing", pacing);
        EXPECT_TRUE(world.open(MANUAL));
        return world.details.getLastResult();
    };
    EXPECT_EQ(titleOddsUnder("quick"), titleOddsUnder("standard"));
}

TEST_F(StartUpTest, ALeagueInSeasonIsComputedAgainWithoutBeingLoadedAgain) {
    const ScriptedSite site = scriptedSite(LeagueProvider::MY_FANTASY_LEAGUE);
    ASSERT_TRUE(open(addSlot(SiteCode::MFL, "1:1")));
    const std::vector<double> odds = details.getLastResult();
    EXPECT_THAT(sumOf(odds), DoubleNear(1, 1e-9));
    // Lets calls still under way reach the router before its count is cleared; a late one would
    // otherwise be put down to the second run.
    settle();
    platform.router.clearRequests();

    StartUp::run(StartUp::IMPORT_PROJECTIONS);
    ASSERT_TRUE(finishRun());
    EXPECT_EQ(details.getLastResult(), odds);
    EXPECT_EQ(callsOf(Operations::RETRIEVE_STAT_PROJECTIONS), 0);
    EXPECT_THAT(site.draftReads, IsEmpty());
}

TEST_F(StartUpTest, ASecondStartDuringALoadChangesNothing) {
    HeadlessScreens::open(selectLeagueOf(MANUAL));
    runUntilTask(4);
    const int players = league.Players().size();
    utility.forget();

    StartUp::run(StartUp::RESET);
    EXPECT_THAT(utility.calls, IsEmpty());
    EXPECT_EQ(league.Players().size(), players);
    EXPECT_TRUE(finishRun());
}

TEST_F(StartUpTest, ARestartAtAnyMomentLeavesNothingOfTheFirstLeague) {
    // Eight teams against the twelve of the hand-made league, so that remains of this one would
    // show in the odds.
    const ScriptedSite site = scriptedSite(LeagueProvider::MY_FANTASY_LEAGUE, {.teams = 8, .divisions = 2});
    const LeaguePtr first = addSlot(SiteCode::MFL, "1:1");
    storeSetup(*first, {{"VER", 1.3}, {"dynastyNextYearFactor", 0.25}});
    const LeaguePtr second = selectLeagueOf(MANUAL);
    ASSERT_TRUE(open(second));
    const std::vector<double> odds = details.getLastResult();

    for (const Millis moment : {100ms, 500ms, 900ms, 1600ms, 2600ms}) {
        SCOPED_TRACE(moment.count());
        StatProjections::instance().clear();
        HeadlessScreens::open(first);
        platform.scheduler.advance(moment);
        // Each moment must fall within the run, or there would be nothing to interrupt.
        ASSERT_TRUE(StartUp::runningCalculations());
        utility.forget();

        ASSERT_TRUE(open(second));
        settle();
        // A 0.25 here would be the value stored for the first league.
        EXPECT_EQ(league.dynastyNextYearFactor(), DynastyRules::DYNASTY_NEXT_YEAR_FACTOR);
        EXPECT_EQ(details.getLastResult(), odds);
        // Counted since forget: 2 would mean that the interrupted run went on to its end as well.
        EXPECT_EQ(utility.count("goToLandingPage"), 1);
        EXPECT_THAT(utility.messageIDs, IsEmpty());
        // Still the two entries stored above; more would mean that a run had saved its own set-up
        // over them.
        EXPECT_THAT(storedSetup(*first), SizeIs(2));
    }
}

TEST_F(StartUpTest, SigningOffEndsEverything) {
    int endings = 0;
    HeadlessScreens::open(selectLeagueOf(MANUAL));
    // Connected after the opening, so that an ending it may cause is not counted.
    const Subscription screens = StartUp::leagueWorkEnding().connect([&] { ++endings; });
    ASSERT_TRUE(platform.scheduler.runUntil([&] { return callsOf(Operations::RETRIEVE_STAT_PROJECTIONS) > 0; }));
    Global::setIsPopupOpen(true);

    AccountProfile::clear();
    EXPECT_EQ(endings, 1);
    // Checked without moving the clock: the timers must be gone when clear returns, not merely run
    // out later.
    EXPECT_EQ(platform.scheduler.pendingCount(), 0);
    EXPECT_FALSE(StartUp::runningCalculations() || Global::IsPopupOpen() || utility.isProgressBarVisible);
    EXPECT_THAT(league.teams(), IsEmpty());
}

TEST_F(StartUpTest, AnOpenPopupIsAwaitedWithoutLimit) {
    utility.reactions["displayLeagueSetupPopup"] = [] { Global::setIsPopupOpen(true); };
    HeadlessScreens::open(selectLeagueOf(MANUAL));
    platform.scheduler.advance(20min);
    EXPECT_EQ(utility.startUpProgress.back().first, 1);

    Global::setIsPopupOpen(false);
    EXPECT_TRUE(finishRun());
}

TEST_F(StartUpTest, AnIllegalRosterStateCostsOneMoreReadOfTheSetUp) {
    HeadlessScreens::open(selectLeagueOf(MANUAL));
    runUntilTask(4);
    league.setRosterState(RosterState::PREVIOUS);
    // Forgets any read made on the way to task 4; the one counted below is the extra one.
    platform.router.clearRequests();
    platform.router.script(failing(Operations::RETRIEVE_LEAGUE_SETUP, Fault::Delay, 1));

    runUntilTask(5);
    EXPECT_EQ(callsOf(Operations::RETRIEVE_LEAGUE_SETUP), 1);
    EXPECT_EQ(league.rosterState(), RosterState::DRAFT);
    EXPECT_TRUE(finishRun());
}

TEST_F(StartUpTest, ASiteThatGivesUpEndsTheRunWithItsOwnMessage) {
    ScriptedSite site = scriptedSite(LeagueProvider::MY_FANTASY_LEAGUE);
    site.failsLoads = true;
    EXPECT_FALSE(open(addSlot(SiteCode::MFL, "1:1")));
    expectGivenUpWith("SITE-001");
}

TEST_F(StartUpTest, SportDataThatFailedAreAskedForAgain) {
    local::Script refusal = answering(Operations::RETRIEVE_SPORT_INFO, {"BUSY"}, 2);
    refusal.matching = SportInfo::Constants::META;
    platform.router.script(refusal);
    Global::retrieveSportInfo();
    settle();
    utility.forget();

    EXPECT_FALSE(open(MANUAL));
    expectGivenUpWith("SRVR-033");
    EXPECT_TRUE(open(MANUAL));
}

TEST_F(StartUpTest, AnUnsoundSetUpStopsTheRunAtItsCheck) {
    ScriptedSite site = scriptedSite(LeagueProvider::MY_FANTASY_LEAGUE);
    site.afterFullLoad = [&] { league.setMyTeamID(40); };
    EXPECT_FALSE(open(addSlot(SiteCode::MFL, "1:1")));
    ASSERT_THAT(utility.messageIDs, SizeIs(1));
    EXPECT_TRUE(utility.messageIDs[0].startsWith("LC-"));
}

TEST_F(StartUpTest, ATradeEvaluationNeedsThreeProviders) {
    SportInfo::instance().projectionProviders.at(0).setLastUpdated(0);
    EXPECT_FALSE(open(addSlot(SiteCode::MANUAL, "", SlotKind::TradeEvaluation)));
    expectGivenUpWith("VX-001");
    EXPECT_EQ(callsOf(Operations::RETRIEVE_STAT_PROJECTIONS), 0);
}

TEST_F(StartUpTest, AStepThatThrowsIsRepeatedAndThenReported) {
    const ScriptedSite yahoo = scriptedSite(LeagueProvider::YSS);
    const struct {
        const char* siteCode;
        const char* call; ///< Of the step that is to throw.
        std::function<void()> fail;
        // Calls in all, the first included.
        int tries;
        // From the first call to the last: two tries at t and t + 1 s give 1 s.
        Millis took;
        const char* id;
    } cases[] = {
        {SiteCode::MANUAL, "clear", [] { throw std::runtime_error("broken"); }, 7, 0ms, "STARTUP-003"},
        {SiteCode::YAHOO, "checkForManualModeInseason", [] { throw std::runtime_error("broken"); }, 2, 1s,
         "STARTUP-003"},
        {SiteCode::MANUAL, "draftRecommendationsCheckForManualMode", [] { throw PlayoffError(); }, 2, 0ms,
         "STARTUP-004"},
        {SiteCode::MANUAL, "draftRecommendationsCheckForManualMode",
         [] {
             // With this status set, a plain runtime error ends in STARTUP-005; in the cases
             // without it, it ends in STARTUP-003.
             LC_Status::instance().setStatus(LC_OBJECT_INDEXES::MAX_ROSTER_LIMITS, LC_Status::SAVED);
             throw std::runtime_error("broken");
         },
         7, 0ms, "STARTUP-005"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.call);
        const LeaguePtr slot = addSlot(each.siteCode, "1:1");
        std::vector<Millis> tries;
        utility.forget();
        utility.reactions[each.call] = [&] {
            tries.push_back(platform.clock.elapsed());
            each.fail();
        };

        EXPECT_FALSE(open(slot));
        // The reaction refers to tries and each, which end with this pass of the loop, and
        // expectGivenUpWith runs the clock on. Left in place, it could be called later with both
        // gone.
        utility.reactions.clear();
        expectGivenUpWith(each.id);
        ASSERT_THAT(tries, SizeIs(each.tries));
        EXPECT_EQ(tries.back() - tries.front(), each.took);
    }
    // Of the last case only, because forget empties errors at the start of each pass.
    EXPECT_THAT(utility.errors.at(0).params, ElementsAre(describeException(std::runtime_error("broken")), ""));
    EXPECT_TRUE(parseJson(utility.errors.at(0).attachments.at(0).toUtf8())->is_object());
}

TEST_F(StartUpTest, AFailedRunThatBroughtNewProjectionsSaysSo) {
    const LeaguePtr slot = addSlot(SiteCode::MANUAL, "1:1");
    // Serves both passes: forget does not remove reactions.
    utility.reactions["clear"] = [] { throw std::runtime_error("broken"); };
    for (const bool isReload : {true, false}) {
        SCOPED_TRACE(isReload);
        utility.forget();
        // As the reload after new projections does.
        Global::setNeedToReload(isReload);
        EXPECT_FALSE(open(slot));
        expectGivenUpWith("STARTUP-003");
        EXPECT_EQ(utility.errors.at(0).params.at(1), isReload ? " -- Projection Updated." : "");
    }
}

} // namespace
} // namespace tessellor
