/*
 * Checks that the sample league gives the same title odds, within 1e-12, whether it is loaded from
 * Yahoo or from MyFantasyLeague.
 */
#include "local_server/yahoo/yahoo_stand_in.h"
#include "support/app/app_test.h"

namespace tessellor {
namespace {

using YahooInTheApp = AppTest;

TEST_F(YahooInTheApp, GivesTheSameTitleOddsAsMyFantasyLeague) {
    ASSERT_TRUE(open(LeagueProvider::MY_FANTASY_LEAGUE));
    const std::vector<double> expected = details.getLastResult();

    const auto grant = localServer.site<local::YahooStandIn>().grant();
    application.yahoo.authentication.getAuthParam({grant.verifier, grant.token, grant.secret});
    ASSERT_TRUE(open(LeagueProvider::YSS));
    EXPECT_THAT(details.getLastResult(), testing::Pointwise(testing::DoubleNear(1e-12), expected));
    EXPECT_THAT(utility.errors, testing::IsEmpty());
}

} // namespace
} // namespace tessellor
