#include "local_server/application/application_server.h"
#include "platform/json.h"
#include "server/call_queue.h"
#include "support/app/app_test.h"

namespace tessellor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProjectionUpdaterTest : public AppTest {
protected:
    static constexpr auto TIMES = SportInfo::Constants::PROVIDER_UPDATE_TIMES;

    void publish(const QByteArray& times) { localServer.applicationServer().documents().publish(TIMES, times); }
    int checks() const { return platform.router.count(TIMES); }

    const std::vector<ProjectionProvider>& providers = SportInfo::instance().projectionProviders;
};

TEST_F(ProjectionUpdaterTest, AReleaseIsAnnouncedOnceUntilAReload) {
    ProjectionUpdater::init();
    platform.scheduler.advance(2min);
    ProjectionUpdater::init();
    platform.scheduler.advance(3min + 1s);
    EXPECT_EQ(checks(), 1);
    EXPECT_THAT(utility.messageIDs, IsEmpty());

    publish("[2e9, null, 2e9]");
    platform.scheduler.advance(1h);
    ASSERT_THAT(utility.messageIDs, ElementsAre("PU-001"));
    EXPECT_THAT(utility.infos[0].params, ElementsAre(providers[0].name, providers[2].name));
    EXPECT_EQ(checks(), 2);

    ProjectionUpdater::clear();
    ProjectionUpdater::init();
    platform.scheduler.advance(6min);
    EXPECT_EQ(checks(), 3);
    EXPECT_THAT(utility.messageIDs, ElementsAre("PU-001")) << "those releases have been noted";
}

TEST_F(ProjectionUpdaterTest, AReleaseDuringALoadWaitsForTheNextCheck) {
    publish("[2e9]");
    utility.reactions["displayLeagueSetupPopup"] = [] { Global::setIsPopupOpen(true); };
    HeadlessScreens::open(selectLeagueOf(LeagueProvider::MANUAL));
    platform.scheduler.advance(6min);
    EXPECT_EQ(checks(), 1);
    EXPECT_THAT(utility.messageIDs, IsEmpty());

    Global::setIsPopupOpen(false);
    platform.scheduler.advance(5min);
    EXPECT_THAT(utility.messageIDs, ElementsAre("PU-001"));
}

TEST_F(ProjectionUpdaterTest, AnAnswerThatCannotBeReadIsNoNewsAndThePollGoesOn) {
    const std::vector<std::pair<std::string, local::Script>> hiccups = {
        {"a busy server", answering(Operations::RETRIEVE_SPORT_INFO, {"BUSY"})},
        {"a list cut short", {}},
        {"no answer at all",
         failing(Operations::RETRIEVE_SPORT_INFO, local::Fault::Refuse, CallQueue::MAX_RETRIES + 1)},
    };
    ProjectionUpdater::init();
    for (int release = 1; const auto& [hiccup, script] : hiccups) {
        SCOPED_TRACE(hiccup);
        if (script.matching.isEmpty())
            publish("[3e9,");
        else
            platform.router.script(script);
        utility.messageIDs.clear();
        const int before = checks();
        platform.scheduler.advance(15min);
        EXPECT_GT(checks(), before);
        EXPECT_THAT(utility.messageIDs, IsEmpty());

        platform.router.clearScripts();
        publish("[" + QByteArray::number(2e9 + release++, 'f', 0) + "]");
        platform.scheduler.advance(1h);
        EXPECT_THAT(utility.messageIDs, ElementsAre("PU-001"));
        ProjectionUpdater::clear();
        ProjectionUpdater::init();
    }
}

} // namespace
} // namespace tessellor
