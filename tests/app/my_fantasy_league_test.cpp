// The start-up run and the draft updater on leagues that really come from the site.

#include "local_server/mfl/mfl_stand_in.h"
#include "support/app/app_test.h"
#include "support/app/scripted_site.h"
#include "support/sites/sample_league_check.h"
#include "support/sites/site_test.h"

namespace tessellor {
namespace {

using testing::IsEmpty;

const QString& MFL = LeagueProvider::MY_FANTASY_LEAGUE;

class MyFantasyLeagueRun : public AppTest, public testing::WithParamInterface<int> {
protected:
    MyFantasyLeagueRun() : AppTest(cheapServerOptions(GetParam())) {}

    const SampleSeason& season = localServer.world().season();
    local::MflStandIn& site = localServer.site<local::MflStandIn>();
};

TEST_P(MyFantasyLeagueRun, GivesTheTitleOddsOfTheSampleLeagueItself) {
    ASSERT_TRUE(open(MFL));
    EXPECT_THAT(utility.messageIDs, IsEmpty());
    const std::vector<double> odds = details.getLastResult();

    const ScriptedSite direct(MFL, season, site.league());
    ASSERT_TRUE(open(addSlot(SiteCode::MFL, "1:1")));
    EXPECT_THAT(odds, testing::Pointwise(testing::DoubleNear(1e-4), details.getLastResult()));
}

TEST_P(MyFantasyLeagueRun, TheRostersFollowTheDraftToItsEnd) {
    ASSERT_TRUE(open(SiteWorld::slotsOf(MFL).at(1)));
    platform.scheduler.advance(1h);

    ASSERT_FALSE(site.draft().league().isDrafting());
    SampleLeagueCheck{season, site.draft().league()}.expectRosters();
    EXPECT_THAT(utility.messageIDs, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Weeks, MyFantasyLeagueRun, testing::Values(-1, 6));

} // namespace
} // namespace tessellor
