#include "support/app/app_test.h"

#include <numeric>

namespace tessellor {
namespace {

using ApplicationTest = AppTest;

TEST_F(ApplicationTest, TheSampleAccountsLeaguesOpenOneAfterAnother) {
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
        const bool isLiveDraft = league.rosterState() == RosterState::DRAFT && slot->provider != LeagueProvider::MANUAL;
        EXPECT_EQ(DraftUpdater::changed(), isLiveDraft);
        EXPECT_THAT(utility.messageIDs, testing::IsEmpty());
        ++opened;
    }
    EXPECT_GT(opened, 1);
}

} // namespace
} // namespace tessellor
