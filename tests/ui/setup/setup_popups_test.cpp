#include "platform/coerce.h"
#include "platform/json.h"
#include "server/account_profile.h"
#include "support/ui/screens_test.h"
#include "ui/shell/popups/dropdown_popup.h"

namespace tessellor {
namespace {

class SetupPopupsTest : public ScreensTest {
protected:
    /// Loads the site's first slot as far as its set-up popup.
    LeaguePtr waitForPopupOf(const QString& provider) {
        const LeaguePtr slot = selectLeagueOf(provider);
        startLeague(slot);
        settle();
        EXPECT_TRUE(Global::IsPopupOpen() && StartUp::runningCalculations());
        return slot;
    }

    SiteSetupPopup& mflPopup = screens.setup.myFantasyLeaguePopup;
};

TEST_F(SetupPopupsTest, ThePhaseIsAskedAroundTheEndsOfTheSeason) {
    league.setDefaultData();
    league.setNumRegSeasonWeeks(14);
    league.setNumPlayoffTeams(4);
    ASSERT_EQ(league.lastWeek(), 16);
    const auto quietWeeks = [&] {
        std::vector<int> weeks;
        for (int week = -1; week <= 17; ++week) {
            league.setNflWeek(week);
            if (!isRosterStateInDoubt(league))
                weeks.push_back(week);
        }
        return weeks.empty() ? std::pair(0, 0) : std::pair(weeks.front(), weeks.back());
    };

    league.setRosterState(RosterState::INSEASON);
    EXPECT_EQ(quietWeeks(), std::pair(3, 16));
    league.setIsDynastyLeague(true);
    EXPECT_EQ(quietWeeks(), std::pair(3, 15));
    league.setRosterState(RosterState::DRAFT);
    EXPECT_EQ(quietWeeks(), std::pair(0, 0));
}

TEST_F(SetupPopupsTest, ThePlayoffsFitTheWeeksLeftAndTheTeams) {
    struct Case {
        int regularWeeks, playoffTeams, value, maximum;
    };
    league.setDefaultData();
    for (const Case& each : {Case{13, 6, 6, 12}, {14, 1, 0, 8}, {16, 2, 2, 2}, {17, 1, 0, 0}}) {
        league.setNumRegSeasonWeeks(each.regularWeeks);
        league.setNumPlayoffTeams(each.playoffTeams);
        const PlayoffTeams input = PlayoffTeams::of(league);
        EXPECT_EQ(std::pair(input.value, input.maximum), std::pair(each.value, each.maximum)) << each.regularWeeks;
    }
}

TEST_F(SetupPopupsTest, AnUntouchedPhaseIsStoredExceptByTheMyFantasyLeaguePopup) {
    for (const QString& provider : {LeagueProvider::MANUAL, LeagueProvider::CBS, LeagueProvider::MY_FANTASY_LEAGUE}) {
        const LeaguePtr slot = waitForPopupOf(provider);
        EXPECT_FALSE(PopupStack::instance().handleBackKey());
        waitForLeague();
        settle();
        EXPECT_EQ(storedSetup(*slot).contains("rosterState"), provider != LeagueProvider::MY_FANTASY_LEAGUE);
    }
}

TEST_F(SetupPopupsTest, ACbsLeagueIsAskedItsPhaseOnceAndKeepsALegalOne) {
    const struct {
        const char* stored; ///< Before the site's popup had its questions.
        const QString& shown;
    } cases[] = {
        {nullptr, RosterState::INSEASON},
        {R"({"VER": 1, "rosterState": "Pre-Draft"})", RosterState::DRAFT},
    };
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(stored ? stored : "nothing stored");
        const LeaguePtr slot = selectLeagueOf(LeagueProvider::CBS);
        storeSetup(*slot, stored ? Json::parse(stored) : Json());
        waitForPopupOf(LeagueProvider::CBS);
        ASSERT_EQ(frontPopup<SiteSetupPopup>(), &screens.setup.cbsPopup);
        EXPECT_EQ(SetupPopup::rosterState(), shown);
        screens.setup.cbsPopup.dismiss();

        int laterPopups = 0;
        ASSERT_TRUE(platform.scheduler.runUntil([&] {
            if (Global::IsPopupOpen()) {
                ++laterPopups;
                PopupStack::instance().top()->dismiss();
            }
            return !StartUp::runningCalculations();
        }));
        settle();
        EXPECT_EQ(laterPopups, 0);
        EXPECT_TRUE(StartUp::hasResults());
        EXPECT_EQ(league.rosterState(), shown);
        EXPECT_EQ(toText(member(storedSetup(*slot), "rosterState")), shown);
    }
}

TEST_F(SetupPopupsTest, TheLeagueTypeBringsAndDropsTheKeeperRules) {
    const LeaguePtr slot = waitForPopupOf(LeagueProvider::MY_FANTASY_LEAGUE);
    const QVariant fromSite = mflPopup.colors()["keeperRules"];
    mflPopup.leagueType_changeHandler(LeagueType::KEEPER);
    EXPECT_NE(mflPopup.colors()["keeperRules"], fromSite);
    mflPopup.updateNumPlayersKept(5);

    mflPopup.leagueType_changeHandler(LeagueType::DYNASTY);
    EXPECT_EQ(league.leagueType(), LeagueType::DYNASTY);
    EXPECT_EQ(league.keeperRules().maxNumberOfKeepers, 5);

    mflPopup.leagueType_changeHandler(LeagueType::KEEPER);
    mflPopup.updateEarliestRoundAllowed(4);
    mflPopup.updateRoundsEarlierToKeep(1);
    mflPopup.updateRoundToKeepFreeAgent(9);
    mflPopup.updateNumPlayoffTeams(0);
    waitForLeague();
    settle();

    openLeague(slot);
    EXPECT_EQ(league.leagueType(), LeagueType::KEEPER);
    EXPECT_EQ(league.keeperRules(), (KeeperRules{true, 3, false, 4, 1, 9}));
    EXPECT_EQ(league.numPlayoffTeams(), 1);
}

TEST_F(SetupPopupsTest, ClosingIntoADraftWarnsOfTheSitesLimit) {
    waitForPopupOf(LeagueProvider::MY_FANTASY_LEAGUE);
    mflPopup.pickRosterState();
    frontPopup<DropdownPopup>()->closePopup(0);
    mflPopup.dismiss();
    EXPECT_EQ(Msg::instance().msgID(), "MFLAPI-006");
}

TEST_F(SetupPopupsTest, AChangeOfLeagueRemovesThePopupWithoutSaving) {
    const LeaguePtr slot = waitForPopupOf(LeagueProvider::MY_FANTASY_LEAGUE);
    mflPopup.updateNumPlayoffTeams(2);
    homeView().closeLeague();
    settle();
    EXPECT_FALSE(mflPopup.isOpen() || Global::IsPopupOpen());
    EXPECT_TRUE(storedSetup(*slot).is_null());
}

} // namespace
} // namespace tessellor
