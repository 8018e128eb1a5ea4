#include "local_server/gateway/cbs_stand_in.h"
#include "local_server/gateway/espn_stand_in.h"
#include "local_server/mfl/mfl_stand_in.h"
#include "local_server/rtfs/rtfs_documents.h"
#include "local_server/rtfs/rtfs_stand_in.h"
#include "local_server/yahoo/yahoo_stand_in.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "server/account_profile.h"
#include "support/ui/screens_test.h"
#include "ui/shell/popups/dropdown_popup.h"

#include <algorithm>

namespace tessellor {
namespace {

class SetupPopupsTest : public ScreensTest {
protected:
    /// Loads the site's first slot as far as its set-up popup.
    LeaguePtr waitForPopupOf(const QString& provider) {
        const LeaguePtr slot = selectLeagueOf(provider);
        startLeague(slot);
        settle();
        // Both must hold: the popup is open, and the run that opened it is waiting and not
        // finished.
        EXPECT_TRUE(Global::IsPopupOpen() && StartUp::runningCalculations());
        return slot;
    }

    SiteSetupPopup& mflPopup = screens.setup.myFantasyLeaguePopup;
};

TEST_F(SetupPopupsTest, ThePhaseIsAskedAroundTheEndsOfTheSeason) {
    league.setDefaultData();
    league.setNumRegSeasonWeeks(14);
    league.setNumPlayoffTeams(4);
    // Four playoff teams need two rounds, so 14 regular weeks end in week 16.
    ASSERT_EQ(league.lastWeek(), 16);
    // Gives the first and last week in which the phase is not in doubt, or 0 and 0 if there is
    // none. The scan runs from -1 to 17, past both ends of the season, and leaves the league at
    // week 17.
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
    // In season, the phase is in doubt up to week 2 and again after the last week.
    EXPECT_EQ(quietWeeks(), std::pair(3, 16));
    league.setIsDynastyLeague(true);
    // For a dynasty league the last week itself is already in doubt, so the quiet stretch ends at
    // 15.
    EXPECT_EQ(quietWeeks(), std::pair(3, 15));
    league.setRosterState(RosterState::DRAFT);
    // A league marked as drafting is in doubt in every week scanned.
    EXPECT_EQ(quietWeeks(), std::pair(0, 0));
}

TEST_F(SetupPopupsTest, ThePlayoffsFitTheWeeksLeftAndTheTeams) {
    struct Case {
        int regularWeeks, playoffTeams, value, maximum;
    };
    league.setDefaultData();
    // Each week left after the regular season doubles the possible field: 14 weeks allow 8 teams,
    // 16 allow 2 and 17 allow none. After 13 weeks the doubling would give 16, but the number of
    // teams holds it to 12. A single playoff team means no playoffs and is shown as 0.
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
        // No field was edited, so this tells what closing a popup stores by itself. The other two
        // write the phase they showed, and the MyFantasyLeague one leaves it out.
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
        // The set-up must be stored before the league starts, since the load reads it on the way
        // to the popup.
        storeSetup(*slot, stored ? Json::parse(stored) : Json());
        waitForPopupOf(LeagueProvider::CBS);
        ASSERT_EQ(frontPopup<SiteSetupPopup>(), &screens.setup.cbsPopup);
        EXPECT_EQ(SetupPopup::rosterState(), shown);
        screens.setup.cbsPopup.dismiss();

        int laterPopups = 0;
        // Each further popup is counted and dismissed inside the condition. Left open it would
        // hold up the run, and the test would time out instead of telling how many came.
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
        // The store now holds the legal phase, so the old spelling has been replaced there too.
        EXPECT_EQ(toText(member(storedSetup(*slot), "rosterState")), shown);
    }
}

TEST_F(SetupPopupsTest, TheLeagueTypeBringsAndDropsTheKeeperRules) {
    const LeaguePtr slot = waitForPopupOf(LeagueProvider::MY_FANTASY_LEAGUE);
    // The colour tells where a value comes from, so it must change once the user's choice of
    // league type brings its own keeper rules.
    const QVariant fromSite = mflPopup.colors()["keeperRules"];
    mflPopup.leagueType_changeHandler(LeagueType::KEEPER);
    EXPECT_NE(mflPopup.colors()["keeperRules"], fromSite);
    mflPopup.updateNumPlayersKept(5);

    mflPopup.leagueType_changeHandler(LeagueType::DYNASTY);
    EXPECT_EQ(league.leagueType(), LeagueType::DYNASTY);
    // The number of keepers typed before the switch to Dynasty is still in force after it.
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
    // Choosing Keeper a second time starts the rules afresh, so the 5 typed earlier is gone. The
    // 4, 1 and 9 were typed after that choice and are kept.
    EXPECT_EQ(league.keeperRules(), (KeeperRules{true, 3, false, 4, 1, 9}));
    // The popup's 0 for no playoffs is held in the league as one playoff team.
    EXPECT_EQ(league.numPlayoffTeams(), 1);
}

TEST_F(SetupPopupsTest, TheLegendNamesTheColoursOnShowAndOnlyThose) {
    waitForPopupOf(LeagueProvider::MY_FANTASY_LEAGUE);
    EXPECT_EQ(mflPopup.colorLegend(),
              "Please check these. A field's colour tells where its value comes from: green is as the site says.");
    // The change of type turns a field red, so the legend gains that colour. Before it, green was
    // the only one on show.
    mflPopup.leagueType_changeHandler(LeagueType::KEEPER);
    EXPECT_EQ(mflPopup.colorLegend(), "Please check these. A field's colour tells where its value comes from: green is "
                                      "as the site says and red is your change of the site's value.");
}

TEST_F(SetupPopupsTest, ClosingIntoADraftWarnsOfTheSitesLimit) {
    waitForPopupOf(LeagueProvider::MY_FANTASY_LEAGUE);
    mflPopup.pickRosterState();
    // Takes the first row, the draft phase, through the real dropdown, so the popup handles the
    // pick as it would a user's.
    frontPopup<DropdownPopup>()->closePopup(0);
    mflPopup.dismiss();
    EXPECT_EQ(Msg::instance().msgID(), "MFLAPI-006");
}

TEST_F(SetupPopupsTest, AChangeOfLeagueRemovesThePopupWithoutSaving) {
    const LeaguePtr slot = waitForPopupOf(LeagueProvider::MY_FANTASY_LEAGUE);
    mflPopup.updateNumPlayoffTeams(2);
    // Closing the league takes the popup away without the saving that a normal dismissal does, so
    // the edited 2 is lost and nothing is stored.
    homeView().closeLeague();
    settle();
    EXPECT_FALSE(mflPopup.isOpen() || Global::IsPopupOpen());
    EXPECT_TRUE(storedSetup(*slot).is_null());
}

/// Before the season, with every site's draft league yet to make its first pick.
class BeforeTheDraft : public ScreensTest {
protected:
    BeforeTheDraft() : ScreensTest(cheapServerOptions(-1)) {
        // The Yahoo grant is handed over here, before a test looks for the account's slots.
        const auto grant = localServer.site<local::YahooStandIn>().grant();
        application.yahoo.authentication.getAuthParam({grant.verifier, grant.token, grant.secret});
    }

    /// The account's slot of the site's draft league, which has had no pick, and will have none for days.
    template <class Site>
    LeaguePtr draftSlotOf(const QString& provider) {
        Site& site = localServer.site<Site>();
        // Installs a fresh draft at the site before the slot is loaded. The long pick times keep
        // the clock from making a pick while the scheduler runs.
        site.draft() = SampleDraft(localServer.world().season(),
                                   {.picksMade = 0, .secondsPerPick = DAYS, .secondsPerRivalPick = DAYS});
        if (provider == LeagueProvider::RTFSPORTS)
            return realTimeDraftSlot();
        const auto isDraftLeague = [&](const LeaguePtr& slot) {
            // The colon ends the league's name in the slot's name, so another league whose name
            // only starts the same way is not taken.
            return slot->provider == provider && slot->name.startsWith(site.draft().league().name + ':');
        };
        const auto found = std::ranges::find_if(AccountProfile::leagues(), isDraftLeague);
        // Gives null when the account has no such slot; the caller has to check for it.
        return found == AccountProfile::leagues().end() ? nullptr : *found;
    }

    /// This site's slots are added by hand, and its draft opens in two hours, with the order yet to be drawn.
    LeaguePtr realTimeDraftSlot() {
        auto& site = localServer.site<local::RtfsStandIn>();
        // Starts from the document for this very league and changes two attributes only, so that
        // teams and settings still agree with the rest of the site.
        QByteArray room = local::RtfsDocument::draft(localServer.world().season(), site.draft().league());
        room.replace(R"(countdown="0")", R"(countdown="7200")")
            .replace(R"(established="true")", R"(established="false")");
        // Answers every draft request with this room. If only the first were replaced, a later one
        // would show a different state.
        platform.router.script({.fault = local::Fault::Replace,
                                .matching = "ACTION=draft",
                                .times = local::Script::ALWAYS,
                                .answer = local::Answer::xml(room)});
        return addSlot(SiteCode::RTFS, site.accountString(local::RtfsStandIn::DRAFT_LEAGUE_ID));
    }

    static constexpr int DAYS = 5 * 24 * 3600;
};

TEST_F(BeforeTheDraft, EverySiteAsksThePhaseOnceAndStoresALegalOne) {
    // All five slots are prepared before the first league starts, and are then loaded one after
    // another into the same shared league.
    const LeaguePtr draftSlots[] = {
        draftSlotOf<local::MflStandIn>(LeagueProvider::MY_FANTASY_LEAGUE),
        draftSlotOf<local::YahooStandIn>(LeagueProvider::YSS),
        draftSlotOf<local::CbsStandIn>(LeagueProvider::CBS),
        draftSlotOf<local::EspnStandIn>(LeagueProvider::ESPNSS),
        draftSlotOf<local::RtfsStandIn>(LeagueProvider::RTFSPORTS),
    };
    for (const LeaguePtr& slot : draftSlots) {
        ASSERT_TRUE(slot);
        SCOPED_TRACE(slot->provider.toStdString());
        startLeague(slot);
        int popups = 0;
        ASSERT_TRUE(platform.scheduler.runUntil([&] {
            if (Global::IsPopupOpen()) {
                ++popups;
                PopupStack::instance().top()->dismiss();
            }
            return !StartUp::runningCalculations();
        }));
        settle();
        // Exactly one: none would leave the phase unasked, and a second would repeat the question
        // within the same load.
        EXPECT_EQ(popups, 1);
        EXPECT_TRUE(StartUp::hasResults());
        EXPECT_EQ(league.rosterState(), RosterState::DRAFT);
        EXPECT_EQ(toText(member(storedSetup(*slot), "rosterState")), RosterState::DRAFT);
    }
}

} // namespace
} // namespace tessellor
