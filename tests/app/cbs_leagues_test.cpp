#include "local_server/gateway/cbs_stand_in.h"
#include "support/app/app_test.h"

namespace tessellor {
namespace {

using local::CbsStandIn;
using testing::IsEmpty;

/// CBS leagues through the whole start-up run.
class CbsLeagues : public AppTest {
protected:
    /// A mock room does not tell whether its draft has begun, so the user does, in the site's set-up popup.
    void userChooses(const QString& rosterState) {
        utility.reactions["displayCBSPopup"] = [this, rosterState] { league.setRosterState(rosterState); };
    }

    void expectToFollow(const SampleDraft& draft) {
        const SamplePick& pick = draft.league().draft.at(draft.onTheClock()->overall + 1);
        ASSERT_TRUE(platform.scheduler.runUntil([&] { return pick.isMade(); }, 5min));
        platform.scheduler.advance(1s);
        EXPECT_TRUE(league.getTeam(pick.team)->hasPlayer(localServer.world().season().player(pick.player).cbsID));
        EXPECT_THAT(utility.messageIDs, IsEmpty());
    }

    CbsStandIn& site = localServer.site<CbsStandIn>();
};

TEST_F(CbsLeagues, TheSampleLeagueHasTheTitleOddsThatItHasOnMyFantasyLeague) {
    ASSERT_TRUE(open(LeagueProvider::MY_FANTASY_LEAGUE));
    const auto reference = titleOddsByName();
    ASSERT_TRUE(open(LeagueProvider::CBS));
    EXPECT_THAT(utility.messageIDs, IsEmpty());
    EXPECT_EQ(league.rosterState(), RosterState::INSEASON);

    // Past weeks come in whole points, and a big game pays a little more than its yards.
    for (const auto& [name, odds] : titleOddsByName())
        EXPECT_NEAR(odds, reference.at(name), 0.002) << name.toStdString();
}

TEST_F(CbsLeagues, FollowsALiveDraftAcrossAnExpiredSession) {
    ASSERT_TRUE(open(addSlot(SiteCode::CBS, site.accountString(CbsStandIn::DRAFT_LEAGUE_ID))));
    EXPECT_EQ(league.rosterState(), RosterState::DRAFT);
    localServer.site<local::Gateway>().expireSessions();
    platform.router.clearRequests();
    expectToFollow(site.draft());
    EXPECT_EQ(platform.router.count("r=download"), 1);
}

TEST_F(CbsLeagues, FollowsAMockDraftRoom) {
    userChooses(RosterState::DRAFT);
    ASSERT_TRUE(open(addSlot(SiteCode::CBS, site.accountString(CbsStandIn::ROOM_ID), SlotKind::MockDraft)));
    EXPECT_EQ(league.leagueName(), "Mock Draft Room");
    expectToFollow(site.room());
}

TEST_F(CbsLeagues, AFailedLoadStopsTheRun) {
    EXPECT_FALSE(open(addSlot(SiteCode::CBS, site.accountString("somebody-elses"))));
    EXPECT_EQ(utility.messageIDs, QStringList{"CBSAPI-003"});
}

} // namespace
} // namespace tessellor
