/*
 * Runs whole league loads one after another in the same application, to show that each ends
 * properly and leaves nothing behind for the next. One test opens every linked league of the
 * sample account, the other breaks loads off at the sign-in form and then lets one fail for
 * another reason. Both forget the recorded messages before each load, so that what they check
 * belongs to that load alone.
 */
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
    // The loop walks a copy, so it does not depend on the account's own list staying unchanged
    // during the loads.
    for (const LeaguePtr& slot : std::vector(AccountProfile::leagues())) {
        if (slot->name.isEmpty())
            continue;
        SCOPED_TRACE(slot->provider.toStdString() + ": " + slot->name.toStdString());
        utility.forget();
        EXPECT_TRUE(open(slot));
        const std::vector<double> odds = details.getLastResult();
        // One team wins the title, so the odds add up to 1 but for rounding.
        EXPECT_NEAR(std::accumulate(odds.begin(), odds.end(), 0.0), 1, 1e-9);

        // A drafting league's other teams go on picking meanwhile.
        settle();
        // Open picks alone do not make a draft live: a manual league may have them and still
        // expects no change.
        const bool isLiveDraft =
            slot->provider != LeagueProvider::MANUAL && std::ranges::any_of(Drafts::instance().draftBoard, isOpen);
        EXPECT_EQ(DraftUpdater::changed(), isLiveDraft);
        EXPECT_THAT(utility.messageIDs, testing::IsEmpty());
        ++opened;
    }
    // Empty slots are skipped, so without this the test could pass having opened hardly anything.
    EXPECT_GT(opened, 1);
}

TEST_F(ApplicationTest, ClosingASitesSignInFormEndsTheLoadWithAMessage) {
    const std::tuple<LeaguePtr, const char*, std::function<void()>> forms[] = {
        {addSlot(SiteCode::CBS, "sample:1::" + Global::encodeCredentials("demo", "wrong")), "askCredentials",
         [] { CBSSSAuthentication::instance().onFormClosed(); }},
        {addSlot(SiteCode::ESPN, "20001::" + Global::encodeCredentials("demo", "wrong")), "askESPNCredentials",
         [] { espnAuthenitication::instance().onFormClosed(); }},
        {selectLeagueOf(LeagueProvider::YSS), "askYahooCredentials", [] { YahooAPI::instance().abandonSignIn(); }},
    };
    for (const auto& [slot, form, close] : forms) {
        SCOPED_TRACE(form);
        utility.forget();
        // Unlike open(), this is followed up by hand: the run must be waiting at its form before
        // close() is called, and finishRun() then gives its outcome.
        HeadlessScreens::open(slot);
        settle();
        ASSERT_EQ(utility.count(form), 1);
        close();
        EXPECT_FALSE(finishRun());
        EXPECT_EQ(utility.messageIDs, QStringList{"STARTUP-006"});
        EXPECT_EQ(utility.count("reportWarning"), 1);
        EXPECT_FALSE(utility.isProgressBarVisible);
    }

    // The next load that fails has its own message, and no other.
    utility.forget();
    platform.router.script({.matching = "/mfl/", .times = local::Script::ALWAYS});
    EXPECT_FALSE(open(LeagueProvider::MY_FANTASY_LEAGUE));
    EXPECT_EQ(utility.messageIDs, QStringList{"MFLAPI-004"});
}

} // namespace
} // namespace tessellor
