#include "local_server/yahoo/yahoo_stand_in.h"
#include "support/app/app_test.h"

#include <numeric>

namespace tessellor {
namespace {

using ApplicationTest = AppTest;

TEST_F(ApplicationTest, TheSampleAccountsLeaguesOpenOneAfterAnother) {
    utility.reactions["askYahooCredentials"] = [&] {
        const auto grant = localServer.site<local::YahooStandIn>().grant();
        YahooAPIAuthentication::instance().getAuthParam({grant.verifier, grant.token, grant.secret});
    };
    const auto isOpen = [](const auto& pick) { return pick.second.playerID.isEmpty(); };

    int opened = 0;
    for (const LeaguePtr& slot : std::vector(AccountProfile::leagues())) {
        if (slot->name.isEmpty())
            continue;
        SCOPED_TRACE(slot->provider.toStdString() + ": " + slot->name.toStdString());
        utility.forget();
        EXPECT_TRUE(open(slot));
        const std::vector<double> odds = details.getLastResult();
        EXPECT_NEAR(std::accumulate(odds.begin(), odds.end(), 0.0), 1, 1e-9);

        // A drafting league's other teams go on picking meanwhile.
        settle();
        const bool isLiveDraft = slot->provider != LeagueProvider::MANUAL && std::ranges::any_of(Drafts::instance().draftBoard, isOpen);
        EXPECT_EQ(DraftUpdater::changed(), isLiveDraft);
        EXPECT_THAT(utility.messageIDs, testing::IsEmpty());
        ++opened;
    }
    EXPECT_GT(opened, 1);
}

} // namespace
} // namespace tessellor
