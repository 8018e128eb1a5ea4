#include "local_server/sample/draft.h"
#include "support/app/app_test.h"
#include "support/app/scripted_site.h"

namespace tessellor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int NEXT_PICK = 29;

class DraftUpdaterTest : public AppTest {
protected:
    DraftUpdaterTest() : AppTest(cheapServerOptions(-1)) {}

    static QString bestFreeAgent() { return FreeAgents::instance().getFreeAgent(RUNNING_BACK, 0).playerID; }
    static bool isFree(const QString& playerID) { return FreeAgents::instance().rankOf(RUNNING_BACK, playerID) >= 0; }

    /// In the league's set-up and on the working roster alike.
    bool holds(int team, const QString& playerID) const {
        const bool isRostered = league.getTeam(team)->hasPlayer(playerID);
        EXPECT_EQ(TeamRosters::instance().getRosterSlot(team, playerID) >= 0, isRostered);
        EXPECT_THAT(TeamRosters::instance().getTeamRoster(team), SizeIs(league.rosterSize()));
        return isRostered;
    }

    void sitePicks(int pick, const QString& playerID) {
        site.board[pick].player = {.playerID = playerID, .draftPick = pick};
    }

    /// Whether the updater took a change from the site within a few reads.
    bool followed() {
        DraftUpdater::changeUpdated();
        return platform.scheduler.runUntil(DraftUpdater::changed, 20s);
    }

    /// From the end of one read that found nothing to the start of the next.
    Millis idleGap() {
        site.draftReads.clear();
        EXPECT_TRUE(platform.scheduler.runUntil([&] { return site.draftReads.size() == 2; }));
        return site.draftReads.at(1) - site.draftReads.at(0) - 600ms;
    }

    static constexpr int RUNNING_BACK = static_cast<int>(SamplePosition::RB);
    ScriptedSite site{LeagueProvider::MY_FANTASY_LEAGUE, localServer.world().season(),
                      SampleDraft(localServer.world().season(), {.league = {.week = -1}}).league()};
    LeaguePtr slot = addSlot(SiteCode::MFL, "1:1");
};

TEST_F(DraftUpdaterTest, TheSitesBoardMovesTheRostersPickByPick) {
    ASSERT_TRUE(open(slot));
    EXPECT_FALSE(followed());

    for (int pick = NEXT_PICK; pick < NEXT_PICK + 3; ++pick) {
        const QString playerID = bestFreeAgent();
        const int team =
            std::exchange(site.board[pick].teamID, pick % 2 ? SitePick::UNKNOWN_TEAM : site.board[pick].teamID);
        sitePicks(pick, playerID);
        ASSERT_TRUE(followed());
        EXPECT_TRUE(holds(team, playerID));
        EXPECT_FALSE(isFree(playerID));
        EXPECT_EQ(Drafts::instance().draftBoard.at(pick).playerID, playerID);
    }
    EXPECT_THAT(utility.messageIDs, IsEmpty());
}

TEST_F(DraftUpdaterTest, ACorrectedPickSetsTheFormerPlayerFree) {
    ASSERT_TRUE(open(slot));
    const int team = site.board[NEXT_PICK].teamID;
    const QString mistake = bestFreeAgent();
    sitePicks(NEXT_PICK, mistake);
    ASSERT_TRUE(followed());

    sitePicks(NEXT_PICK, mistake + "_oos_East");
    EXPECT_FALSE(followed()) << "a copy is the same player";

    const QString meant = bestFreeAgent();
    sitePicks(NEXT_PICK, meant);
    ASSERT_TRUE(followed());
    EXPECT_TRUE(holds(team, meant));
    EXPECT_FALSE(holds(team, mistake));
    EXPECT_EQ(bestFreeAgent(), mistake);
}

TEST_F(DraftUpdaterTest, ReadsFollowThePickClock) {
    ASSERT_TRUE(open(slot));
    for (const auto& [clockSeconds, gap] : {std::pair{90, 5000ms}, {120, 6600ms}, {7200, 60'000ms}}) {
        site.sample.secondsPerPick = clockSeconds;
        EXPECT_EQ(idleGap(), gap);
    }
}

TEST_F(DraftUpdaterTest, ItPausesForARecommendationAndEndsWithManualMode) {
    ASSERT_TRUE(open(slot));
    utility.draftRecommendationsRunning = true;
    sitePicks(NEXT_PICK, bestFreeAgent());
    EXPECT_FALSE(followed());
    utility.draftRecommendationsRunning = false;
    EXPECT_TRUE(followed());

    utility.manualDraft = true;
    sitePicks(NEXT_PICK + 1, bestFreeAgent());
    EXPECT_FALSE(followed());
}

TEST_F(DraftUpdaterTest, AReloadLeavesOneChainOfReads) {
    site.sample.secondsPerPick = 7200;
    ASSERT_TRUE(open(slot));
    settle();
    ASSERT_TRUE(open(slot));
    EXPECT_EQ(idleGap(), 1min);
}

TEST_F(DraftUpdaterTest, UnmatchedTeamsDoNotAbortTheLoad) {
    const int team = site.board[1].teamID;
    for (auto& [number, pick] : site.board)
        pick.teamID = SitePick::UNKNOWN_TEAM;
    site.board[999] = {};
    site.afterFullLoad = [&] { league.getTeam(team)->roster.clear(); };

    ASSERT_TRUE(open(slot));
    EXPECT_TRUE(holds(team, site.board[1].player->playerID));
}

TEST_F(DraftUpdaterTest, APickWithoutAnOwnerIsReportedOnceAndEndsTheFollowing) {
    ASSERT_TRUE(open(slot));
    const QString playerID = bestFreeAgent();
    sitePicks(999, playerID);

    EXPECT_FALSE(followed());
    ASSERT_THAT(utility.messageIDs, ElementsAre("DU-001"));
    EXPECT_THAT(utility.errors.at(0).attachments, ElementsAre("\"the board\""));
    EXPECT_THAT(site.draftReads, SizeIs(1));
    EXPECT_TRUE(isFree(playerID));
}

TEST_F(DraftUpdaterTest, OverriddenRostersAreFollowedByHandIfTheirPicksAgree) {
    const auto overrideRosters = [] {
        LC_Status::instance().setStatus(LC_OBJECT_INDEXES::TEAMS_ROSTER, LC_Status::OVERWRITTEN);
    };
    site.afterFullLoad = overrideRosters;
    ASSERT_TRUE(open(slot));
    settle();
    EXPECT_TRUE(utility.manualDraft);
    EXPECT_THAT(site.draftReads, IsEmpty());

    const int owner = site.board[27].teamID;
    site.afterFullLoad = [&] {
        overrideRosters();
        league.getTeam(0)->roster.at(0).draftPick = 27;
    };
    EXPECT_FALSE(open(slot));
    ASSERT_THAT(utility.warnings, SizeIs(1));
    EXPECT_THAT(utility.warnings[0].params,
                ElementsAre(league.getTeam(0)->name, league.getPlayer(league.getTeamRoster(0)[0].playerID)->name,
                            "3.03", league.getTeam(owner)->name));
}

} // namespace
} // namespace tessellor
