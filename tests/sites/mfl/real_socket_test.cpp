/*
 * Loads the sample league over a real connection, then sends one waiver claim whose answer is cut
 * off. The router's count and the site's roster show what arrived, and the recorded message what
 * the user is told.
 */
#include "engines/waiver_rec.h"
#include "local_server/http_host.h"
#include "local_server/mfl/mfl_stand_in.h"
#include "platform/platform.h"
#include "sites/mfl/mfl_services.h"
#include "support/platform/event_loop.h"
#include "support/server/sample_session.h"
#include "support/sites/site_test.h"

namespace tessellor {
namespace {

// Only a real connection shows whether Qt repeats a request behind our back.
TEST(MflOverARealSocket, AClaimLeftUnansweredAfterASignInArrivesOnce) {
    local::HostedLocalServer hosted(cheapServerOptions());
    const QTemporaryDir home;
    Platform platform(hosted.server.settings(), home.path());
    platform.settings.set("pacing", "quick");
    RecordingUtility utility;
    const LeagueModel model(utility);
    const ServerServices server;
    const SiteClients sites;
    MflServices mfl;

    signInToSampleAccount(hosted.server.options(), [](const auto& condition) { return runEventLoopUntil(condition); });
    mfl.client.startLoad(*selectLeagueOf(LeagueProvider::MY_FANTASY_LEAGUE), LoadKind::Full);
    ASSERT_TRUE(runEventLoopUntil([&] { return mfl.client.loadCompleted(); }));

    const SampleLeague& atSite = hosted.server.site<local::MflStandIn>().league();
    // atSite refers to the live league, so the player is copied out before the claim changes the
    // roster.
    const int dropped = atSite.teams[atSite.myTeam].roster.back();
    // The first /import, sent without the cookie, is let through, and the second is hung up on.
    // That one still takes effect, as the player has no owner afterwards, so a third request would
    // be a repeated claim.
    hosted.router.script({.fault = local::Fault::HangUp, .matching = "/import", .skip = 1});
    mfl.waiverSender.setWaiver({.droppedPlayerID = hosted.server.world().season().player(dropped).statsID});
    ASSERT_TRUE(runEventLoopUntil([&] { return mfl.waiverSender.waiverEnded(); }));

    EXPECT_EQ(hosted.router.count("/import"), 2) << "once without the cookie and once with it";
    EXPECT_EQ(atSite.ownerOf(dropped), -1);
    EXPECT_EQ(utility.messageIDs, QStringList{"MFLSETWAIVERAPI-002"});
}

} // namespace
} // namespace tessellor
