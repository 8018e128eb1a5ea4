#include "local_server/rtfs/rtfs_stand_in.h"
#include "support/app/app_test.h"
#include "support/sites/sample_league_check.h"

namespace tessellor {
namespace {

using local::RtfsStandIn;
using testing::IsEmpty;

/// Before the season, when the site's drafts are followed.
class RealTimeDraft : public AppTest {
protected:
    RealTimeDraft() : AppTest(cheapServerOptions(-1)) {}
};

TEST_F(RealTimeDraft, IsFollowedToItsEnd) {
    auto& site = localServer.site<RtfsStandIn>();
    ASSERT_TRUE(open(addSlot(SiteCode::RTFS, site.accountString(RtfsStandIn::DRAFT_LEAGUE_ID))));
    platform.scheduler.advance(1h);
    ASSERT_FALSE(site.draft().league().isDrafting());
    SampleLeagueCheck{localServer.world().season(), site.draft().league()}.expectRosters();
    EXPECT_THAT(utility.messageIDs, IsEmpty());
}

using RealTimeLeague = AppTest;

TEST_F(RealTimeLeague, HasTheTitleOddsThatItHasOnMyFantasyLeague) {
    ASSERT_TRUE(open(LeagueProvider::MY_FANTASY_LEAGUE));
    const auto reference = titleOddsByName();
    ASSERT_TRUE(open(LeagueProvider::RTFSPORTS));
    EXPECT_THAT(utility.messageIDs, IsEmpty());
    // The scoring is the same. The odds depend a little on the order of a roster, and this site lists starters first.
    for (const auto& [name, odds] : titleOddsByName())
        EXPECT_NEAR(odds, reference.at(name), 0.002) << name.toStdString();
}

} // namespace
} // namespace tessellor
