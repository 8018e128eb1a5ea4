/*
 * Runs the waiver page from the choice of a waiver type to the claims that reach the local server.
 * The fixture opens the page, searches, and puts claims into the page's own results object, from
 * which the submit queue takes them. Submitting asks for confirmation first, and the queue then
 * moves only as the scheduler is driven. The queue tests therefore list claims, submit, let the
 * work settle, and compare the site's roster with the one the world began with.
 */
#include "engines/recommend_waivers.h"
#include "league/results/projections.h"
#include "league/sport/common_modules.h"
#include "ui/season/season_test.h"

namespace tessellor {
namespace {

using namespace LeagueProvider;

constexpr auto CLAIM = "TYPE=fcfsWaiver";

// Each row lists the controls in the order in which the loop collects them, because the joined
// strings are compared whole. An empty string means that no control applies, as for YSS without a
// waiver system.
TEST(WaiverOptionsTest, EachSiteAndSystemHasItsControls) {
    const struct {
        QString site;
        const char* type;
        const char* controls;
    } cases[] = {
        {MY_FANTASY_LEAGUE, "Blind Bidding", "rounds budget search byRound"},
        {MY_FANTASY_LEAGUE, "Worst to First", "rounds search byRound"},
        {MY_FANTASY_LEAGUE, "First Come First Served", "search"},
        {CBS, "FAAB Auto", "budget search"},
        {CBS, "Blind Bidding Approve", "rounds budget search"},
        {RTFSPORTS, "Waiver Groups", "rounds budget editable search byRound"},
        {RTFSPORTS, "None", "rounds editable byRound"},
        {YSS, "FAAB", "rounds budget search"},
        {YSS, "None", ""},
        {MANUAL, "FAAB Auto", "rounds budget editable search"},
        {ESPNSS, "Free Agent Auction", "editable search"},
    };
    for (const auto& [site, type, expected] : cases) {
        const WaiverControls controls = waiverControlsOf(site, type);
        QStringList found;
        // The first pair is spelled out because the element type of the list is deduced from it;
        // the bare braces after it then convert to the same type.
        for (const auto& [name, holds] : {std::pair{"rounds", controls.hasRounds},
                                          {"budget", controls.hasBudget},
                                          {"editable", controls.isBudgetEditable},
                                          {"search", controls.allowsSearch},
                                          {"byRound", claimsByRound(site, type)}}) {
            if (holds)
                found.push_back(name);
        }
        EXPECT_EQ(found.join(' '), expected) << site.toStdString() << ", " << type;
    }
}

// The second argument is the value that earns the last colour. Against 0.5, a value of 0.25 is
// halfway and gives pure blue, and 0.5 gives violet. A negative value gets the green of zero.
TEST(WaiverOptionsTest, TheBarsRunFromGreenToViolet) {
    EXPECT_EQ(valueBarColor(0, 0.5), "0x00ff00");
    EXPECT_EQ(valueBarColor(0.25, 0.5), "0x0000ff");
    EXPECT_EQ(valueBarColor(0.5, 0.5), "0x7f00ff");
    EXPECT_EQ(valueBarColor(-0.4, 0.5), "0x00ff00");
}

class WaiversTest : public SeasonTest {
protected:
    void open() {
        show(PageNumber::Waivers);
        // Showing the page starts work that the scheduler has to finish. Nothing should be picked
        // before the page is choosing again.
        runUntil([this] { return page.isChoosing(); });
    }

    // The type must be applied before the search, which works with whatever type the page holds at
    // that moment.
    void search(const QString& type) {
        page.applyWaiverType(type);
        page.getRecommendations();
        runUntil([this] { return page.isChoosing(); });
    }

    /// Fills the final list, as no MyFantasyLeague system does: three claims, each for another of the user's players.
    void listClaims() {
        open();
        search(WaiverType::MFL_WAIVER_FCFS);
        WaiverMoves claims;
        for (const WaiverMove& move : RecommendWaivers::instance().immediateRecommendations()) {
            // The same player may be recommended more than once, so a move is taken only if its
            // player is not listed yet.
            if (claims.size() < 3 && std::ranges::count(claims, move.playerID, &WaiverMove::playerID) == 0) {
                claims.push_back(move);
                // The size is read after the push, so the three claims drop roster entries 1, 2
                // and 3, and entry 0 stays. Different drops keep the claims independent of each
                // other.
                claims.back().droppedPlayerID = league.getTeamRoster(league.myTeamID())[claims.size()].playerID;
            }
        }
        ASSERT_EQ(claims.size(), 3U);
        claims[0].netBid = 12.9;
        results.fill({.immediate = {}, .final = claims, .rounds = {}, .locked = {}});
    }

    // Submitting only opens the question WR-003. Accepting it is what starts the queue.
    void submit() {
        results.submitWaiverRequests();
        ASSERT_EQ(Info::instance().msgID(), "WR-003");
        Info::instance().accept();
    }

    // Counts the players on the first team's roster at the site who were not on it in the starting
    // world. Dropped players do not lower the number, so it equals the claims that went through.
    std::ptrdiff_t playersSigned() {
        const std::vector<int>& before = localServer.world().league().teams[0].roster;
        return std::ranges::count_if(site.league().teams[0].roster,
                                     [&](int player) { return std::ranges::count(before, player) == 0; });
    }

    WaiverRecommendations& page = screens.season.waivers;
    // Must stay declared after page, since its initializer reads page and members are initialized
    // in order of declaration.
    WaiverResults& results = *page.results();
};

TEST_F(WaiversTest, TheProgressRowTellsTheTimeLeft) {
    WaiverProgress progress;
    progress.start("Working");
    EXPECT_EQ(progress.percent(), "0%");
    platform.scheduler.advance(125s);
    progress.update(0);
    // The two texts are joined without a space, so this also checks that no time is given at zero
    // progress, when there is no rate to reckon with.
    EXPECT_EQ(progress.percent() + progress.timeRemaining(), "0.00%");
    progress.update(0.5);
    // Half the work took 125 s, so another 125 s remain, which is 2.08 minutes and is written as
    // 2.1.
    EXPECT_EQ(progress.percent() + ' ' + progress.timeRemaining(), "50.0% 2.1 min remaining");
    // 125 s for 0.675 leave 60 s: one minute, which the row writes as short as any other.
    progress.update(0.675);
    EXPECT_EQ(progress.timeRemaining(), "1 min remaining");
}

TEST_F(WaiversTest, APlayerWhoHasPlayedIsRetainedAndTicksOutlastTheAnalysis) {
    std::vector<PlayerOnTeam> held = league.getTeamRoster(league.myTeamID());
    // Drops the players whose team has its bye this week, because the points below are set for
    // this week's games.
    std::erase_if(held, [this](const PlayerOnTeam& player) {
        return CommonModules::getByePeriod(league.getPlayer(player.playerID)->nflTeam) == league.nflWeek();
    });
    for (const int slot : {0, 2})
        Projections::instance().setActualFantasyPoints(held[slot].playerID, league.nflWeek(), 7);
    // The first player has played and has the lower value; the second has not played.
    std::vector<DropValue> drops{{held[0].playerID, 0.01, 0}, {held[1].playerID, 0.04, 1}};

    std::vector<DropPlayer> rows = retainRows(drops, {});
    EXPECT_EQ(rows[0].playerID, held[1].playerID);
    // Rows are ordered by falling value, so the player worth 0.01 comes second. That is a quarter
    // of the largest value, 0.04, hence a width of 25.
    EXPECT_EQ(rows[1].width, 25);
    EXPECT_TRUE(!rows[0].isRetained && rows[1].isRetained);

    // Reverses both ticks as a user might, so that they now contradict what the analysis would set
    // by itself.
    std::swap(rows[0].isRetained, rows[1].isRetained);
    drops.push_back({held[2].playerID, 0, 2});
    rows = retainRows(drops, rows);
    // The earlier rows keep the reversed ticks handed in with them. The third player is new to the
    // list, so the rule for those who have played decides, and he is retained.
    EXPECT_TRUE(rows[0].isRetained && !rows[1].isRetained && rows[2].isRetained);
}

TEST_F(WaiversTest, TheSearchHonoursTheUsersChoices) {
    open();
    // The alert below shows that one toggle of each position leaves none chosen.
    for (int position = 0; position < page.addPositions()->count(); ++position)
        page.addPositions()->toggle(position);
    page.getRecommendations();
    EXPECT_EQ(answerAlert(), "Please select at least one position to drop and one to add.");
    EXPECT_TRUE(page.isChoosing());

    // With no position to add, the next search would only raise the alert again, so the page is
    // opened anew.
    open();
    league.editWaiverRules().maxRounds = 2;
    search(WaiverType::MFL_WAIVER_REVERSE);
    // The league's limit of two rounds caps the search. This system ranks claims without money, so
    // the bid is blank.
    EXPECT_EQ(results.rounds()->count(), 2);
    EXPECT_EQ(results.rounds()->at(0)["moves"].toList().at(0).toMap()["bid"], "");
    EXPECT_FALSE(results.offersSubmit());

    // With every player retained nobody can be dropped, so even a bidding search ends without a
    // move.
    for (int player = 0; player < page.retainPlayers()->count(); ++player)
        page.toggleRetained(player);
    search(WaiverType::MFL_WAIVER_BBID);
    EXPECT_TRUE(results.foundNothing());
}

TEST_F(WaiversTest, ATypedBudgetIsBidFromWhereTheSiteLeavesItToTheUser) {
    // Held by reference so that each check below reads the team's present budget and not a copy
    // from the start.
    const int& budget = league.getTeam(league.myTeamID())->waiverBiddingBucks;
    open();
    // The site sets the budget here, so the typed 7 is ignored and 100 stays.
    page.setBiddingBucks("7");
    EXPECT_EQ(budget, 100);

    league.setLeagueProvider(MANUAL);
    page.applyWaiverType(WaiverType::OTHER_FAAB_AUTO);
    // Only the first text is accepted. The empty, negative, fractional and worded ones leave the 7
    // in place.
    for (const char* typed : {"7", "", "-3", "2.5", "many"})
        page.setBiddingBucks(typed);
    EXPECT_EQ(budget, 7);
}

TEST_F(WaiversTest, TheQueueSendsWhatWasConfirmedOnce) {
    listClaims();
    // The bid of 12.9 is cut to whole units, not rounded up to 13.
    EXPECT_EQ(results.finalMoves().at(0).toMap()["bid"], "12");
    results.removeWaiverRequest(1);
    answerAlert(Alert::YES);
    submit();
    // The queue is already running, so this removal no longer changes what is sent. Had it
    // counted, only one player would be signed below.
    results.removeWaiverRequest(1);
    answerAlert(Alert::YES);
    // A second submit during sending must not even ask, or the same claims could be sent twice.
    results.submitWaiverRequests();
    EXPECT_FALSE(Info::instance().isOpen());

    settle();
    EXPECT_EQ(playersSigned(), 2);
    EXPECT_EQ(Info::instance().msgID(), "WR-001");
    EXPECT_FALSE(results.isSending() || results.progress()->isVisible());
}

TEST_F(WaiversTest, ARefusedClaimHoldsUpNoOtherButIsNoSuccess) {
    listClaims();
    // The first claim to match gets an error for an answer, and the two after it reach the site as
    // usual.
    platform.router.script(
        {.fault = local::Fault::Replace, .matching = CLAIM, .answer = local::Answer::xml("<error>Taken</error>")});
    submit();
    settle();

    EXPECT_EQ(playersSigned(), 2);
    EXPECT_EQ(Msg::instance().msgID(), "MFLSETWAIVERAPI-003");
    EXPECT_NE(Info::instance().msgID(), "WR-001");
}

TEST_F(WaiversTest, TheQueueStopsWhenTheSiteCannotBeReached) {
    listClaims();
    platform.router.script(
        {.fault = local::Fault::Refuse, .matching = CLAIM, .times = local::Script::ALWAYS, .answer = {}});
    submit();
    runUntil([] { return Msg::instance().isOpen(); });
    // The site can be reached again from here on. A queue that had merely paused would now sign
    // players, so the zero below proves that it ended.
    platform.router.clearScripts();
    settle();

    EXPECT_EQ(playersSigned(), 0);
    EXPECT_FALSE(results.isSending() || results.progress()->isVisible() || Info::instance().isOpen());
}

TEST_F(WaiversTest, AReloadEndsTheQueue) {
    listClaims();
    submit();
    // Reloads in the middle of the queue, with one claim through and two still waiting. The count
    // must stay at one.
    runUntil([this] { return playersSigned() == 1; });
    homeView().restartSeasonCalculator();
    waitForLeague();
    settle();
    EXPECT_EQ(playersSigned(), 1);
}

} // namespace
} // namespace tessellor
