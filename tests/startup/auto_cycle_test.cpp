#include "local_server/application/database.h"
#include "platform/json.h"
#include "sites/lineup_sender.h"
#include "support/app/app_test.h"
#include "support/app/scripted_site.h"

namespace tessellor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A site that refuses every lineup.
struct RefusingSender final : LineupSender {
    explicit RefusingSender(const QString& site) : LineupSender(site) {}
    void setLineup(const std::vector<LineupChoice>&) override { endSend(false, "\"locked\""); }
};

class AutoCycleTest : public AppTest {
protected:
    /// Slots with a stored override each; the first holds a cycle over them all.
    void storeCycle(const QString& siteCode, int leagues, const char* mode = AutoCycleMode::AUTO_PILOT) {
        for (int number = 0; number < leagues; ++number) {
            const LeaguePtr slot = addSlot(siteCode, QString("2016-1-%1:0&1:session").arg(number));
            storeSetup(*slot, {{"leagueName", "Joe's"}});
            ids.push_back(slot->leagueId);
        }
        storeSetup(*slot(0), {{"leagueName", "Joe's"}, {"autoCycle", cycle(ids, 0, mode)}});
    }

    Json cycle(const std::vector<int>& batch, int tabIndex, const char* mode = AutoCycleMode::AUTO_PILOT) const {
        return {{"id", 77},
                {"autoCycleMode", mode},
                {"autoCycleFunction", "lineup"},
                {"dbLeagueIdsToProcess", batch},
                {"tabIndex", tabIndex},
                {"numberOfLeagues", ids.size()}};
    }

    LeaguePtr slot(int number) const { return AccountProfile::getLeagueByDBLeagueId(ids.at(number)); }

    QStringList openedPages() const {
        QStringList pages;
        for (const auto& page : platform.desktop.openedPages)
            pages.append(page.target + ' ' +
                         page.address.section("/my-account?autoLogin=true&host=myFantasyLeague&", 1));
        return pages;
    }

    std::vector<int> ids;
    const SampleSeason& season = localServer.world().season();
    ScriptedSite mfl{LeagueProvider::MY_FANTASY_LEAGUE, season, localServer.world().league()};
    ScriptedSite rtfs{LeagueProvider::RTFSPORTS, season, localServer.world().league()};
    AutoCycle& pilot = AutoCycle::instance();
    const AutoCycleReport& report = AutoCycleReport::instance();
};

TEST_F(AutoCycleTest, ALongCycleSplitsOffABatchAndMovesOnThroughTheMakersPage) {
    storeCycle(SiteCode::MFL, 25);
    ASSERT_TRUE(open(slot(0)));
    settle();
    EXPECT_EQ(utility.count("goToStartingLineupRecommendations"), 1);
    EXPECT_FALSE(storedSetup(*slot(0)).contains("autoCycle"));
    EXPECT_EQ(storedSetup(*slot(3)),
              Json({{"leagueName", "Joe's"}, {"autoCycle", cycle({ids.begin() + 3, ids.end()}, 1)}}));

    RefusingSender sender(LeagueProvider::MY_FANTASY_LEAGUE);
    sender.setLineup({});
    pilot.completeLeague();
    settle();
    EXPECT_EQ(storedSetup(*slot(1))["autoCycle"], cycle({ids.begin(), ids.begin() + 3}, 0));
    EXPECT_THAT(openedPages(), ElementsAre("_blank L=1-3&F=0%261", "_top L=1-1&F=0%261"));
    EXPECT_FALSE(pilot.isOn());
    const Json entry{{"id", 77},
                     {"autoCycleMode", "auto-pilot"},
                     {"autoCycleFunction", "lineup"},
                     {"status", 2},
                     {"message", "&quot;locked&quot;"}};
    EXPECT_EQ(storedSetup(*slot(0))["autoCycleReport"], Json::array({entry}));
}

TEST_F(AutoCycleTest, AnUnreadableNextBatchDoesNotHoldUpThisOne) {
    storeCycle(SiteCode::MFL, 12);
    localServer.database().setLeagueSetup(ids[2], "{ broken");
    ASSERT_TRUE(open(slot(0)));
    settle();

    EXPECT_EQ(localServer.database().leagueSetup(ids[2]), "{ broken");
    ASSERT_THAT(report.report(), SizeIs(1));
    EXPECT_EQ(report.report()[0].message, "AUTOCYCLE-001");
    EXPECT_THAT(openedPages(), ElementsAre("_top L=1-1&F=0%261"));
}

TEST_F(AutoCycleTest, RealTimeLeaguesAreLoadedInTurnAndTheirReportHasNoDuplicates) {
    storeCycle(SiteCode::RTFS, 2);
    ASSERT_TRUE(open(slot(0)));
    pilot.completeLeague();
    ASSERT_TRUE(platform.scheduler.runUntil(StartUp::runningCalculations));
    ASSERT_TRUE(finishRun());
    EXPECT_EQ(AccountProfile::selectedLeague(), slot(1));

    pilot.completeLeague();
    settle();
    EXPECT_FALSE(pilot.isOn());
    EXPECT_THAT(storedSetup(*slot(1))["autoCycleReport"], SizeIs(2));

    AutoCycleReport::instance().clear();
    for (const int number : {0, 1, 1})
        ASSERT_TRUE(open(slot(number)));
    EXPECT_THAT(report.report(), SizeIs(2));
    EXPECT_THAT(openedPages(), IsEmpty());
}

TEST_F(AutoCycleTest, ErrorsOfALoadAreRecordedAndMoveOnOnceWithoutTouchingTheUnreadSetUp) {
    storeCycle(SiteCode::RTFS, 3);
    ASSERT_TRUE(open(slot(0)));
    EXPECT_FALSE(pilot.divertError("no run is busy"));
    pilot.completeLeague();
    ASSERT_TRUE(platform.scheduler.runUntil(StartUp::runningCalculations));

    rtfs.failsLoads = true;
    EXPECT_TRUE(pilot.divertError("first"));
    ASSERT_FALSE(finishRun());
    rtfs.failsLoads = false;
    settle();

    EXPECT_THAT(utility.messageIDs, IsEmpty());
    EXPECT_THAT(report.report(), SizeIs(3));
    EXPECT_EQ(utility.count("restartSeasonCalculator"), 2);
    EXPECT_EQ(AccountProfile::selectedLeague(), slot(2));
    EXPECT_EQ(storedSetup(*slot(1))["leagueName"], "Joe's");
}

TEST_F(AutoCycleTest, ACoPilotCycleSetsNothingOff) {
    storeCycle(SiteCode::MFL, 2, AutoCycleMode::CO_PILOT);
    ASSERT_TRUE(open(slot(0)));
    settle();
    EXPECT_FALSE(pilot.isOn());
    EXPECT_THAT(openedPages(), IsEmpty());
}

TEST_F(AutoCycleTest, ANewCycleTakesTheOrdinarySlotsOfTheSameSite) {
    storeCycle(SiteCode::RTFS, 2, AutoCycleMode::CO_PILOT);
    const int rating = addSlot(SiteCode::RTFS, "9", SlotKind::TeamRating)->leagueId;
    ASSERT_TRUE(open(slot(1)));

    pilot.initiateAutoCycle(AutoCycleMode::AUTO_PILOT, AutoCycleFunction::LINEUP);
    const std::vector<int>& batch = pilot.cycle().dbLeagueIdsToProcess;
    EXPECT_EQ(batch.front(), ids[1]);
    EXPECT_THAT(batch, testing::Contains(ids[0]));
    EXPECT_THAT(batch, testing::Not(testing::Contains(rating)));
}

} // namespace
} // namespace tessellor
