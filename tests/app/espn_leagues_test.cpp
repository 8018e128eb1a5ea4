/*
 * Opens ESPN leagues through the application and compares what it then holds with the sample data
 * behind the local site. Drafts are followed on the scheduler's clock, so minutes of drafting need
 * no real waiting.
 */
#include "local_server/gateway/espn_stand_in.h"
#include "support/app/app_test.h"

namespace tessellor {
namespace {

using local::EspnStandIn;
using testing::IsEmpty;

/// ESPN leagues through the whole start-up run.
class EspnLeagues : public AppTest {
protected:
    void expectToFollow(const SampleDraft& draft) {
        // A reference, so that isMade() below sees the draft move on. The pick lies beyond the one
        // on the clock, so it is still to come when the wait begins.
        const SamplePick& pick = draft.league().draft.at(draft.onTheClock()->overall + 1);
        ASSERT_TRUE(platform.scheduler.runUntil([&] { return pick.isMade(); }, 5min));
        platform.scheduler.advance(1s);
        // The draft's first pick is checked as well as the new one, so following must not lose
        // earlier picks.
        for (const SamplePick& made : {draft.league().draft.front(), pick}) {
            const Team* team = league.getTeamByName(draft.league().teams[made.team].name);
            EXPECT_TRUE(team->hasPlayer(localServer.world().season().player(made.player).espnID));
        }
        EXPECT_THAT(utility.messageIDs, IsEmpty());
    }

    EspnStandIn& site = localServer.site<EspnStandIn>();
};

TEST_F(EspnLeagues, TheSampleLeagueHasTheTitleOddsThatItHasOnMyFantasyLeague) {
    ASSERT_TRUE(open(LeagueProvider::MY_FANTASY_LEAGUE));
    // Kept before the next load replaces the league. Teams are matched by name, and at() throws
    // for a name that the first league lacks.
    const auto reference = titleOddsByName();
    ASSERT_TRUE(open(LeagueProvider::ESPNSS));
    EXPECT_THAT(utility.messageIDs, IsEmpty());

    for (const auto& [name, odds] : titleOddsByName())
        EXPECT_NEAR(odds, reference.at(name), 1e-8) << name.toStdString();
}

TEST_F(EspnLeagues, FollowsALiveDraftAcrossAnExpiredSession) {
    ASSERT_TRUE(open(addSlot(SiteCode::ESPN, EspnStandIn::accountString(EspnStandIn::DRAFT_LEAGUE_ID))));
    localServer.site<local::Gateway>().expireSessions();
    // Cleared after the load, so that the count at the end covers only the requests made while
    // following.
    platform.router.clearRequests();
    expectToFollow(site.draft());
    EXPECT_EQ(platform.router.count("r=llist"), 1);
}

TEST_F(EspnLeagues, FollowsAMockDraftRoom) {
    ASSERT_TRUE(open(addSlot(SiteCode::ESPN, site.roomAccountString(), SlotKind::MockDraft)));
    EXPECT_EQ(league.leagueName(), "Mock Draft Room");
    expectToFollow(site.room());
}

TEST_F(EspnLeagues, AFailedLoadStopsTheRun) {
    EXPECT_FALSE(open(addSlot(SiteCode::ESPN, EspnStandIn::accountString("99"))));
    EXPECT_EQ(utility.messageIDs, QStringList{"ESPNAPI-001"});
}

} // namespace
} // namespace tessellor
