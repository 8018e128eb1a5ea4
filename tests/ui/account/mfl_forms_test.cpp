#include "account_test.h"
#include "sites/mfl/mfl_services.h"
#include "ui/account/page/account_logins.h"

namespace tessellor {
namespace {

class MflFormsTest : public AccountTest {
protected:
    // The sample account's MFL credentials are still remembered, so the league form comes up
    // without a login form before it.
    LeaguePtr beginLinking(SlotKind kind = SlotKind::Ordinary) {
        const LeaguePtr slot = addSlot(SiteCode::MFL, "", kind);
        slot->name.clear();
        account.openSlot(slot->leagueId);
        return slot;
    }

    /// Leaves a lineup that waits for the login form.
    void sendALineupWithoutASignIn() {
        // The league has to load while the password still works. Changing the password and
        // expiring the sessions afterwards leaves the send with neither a session nor valid
        // credentials.
        openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
        site.setPassword("changed");
        site.expireSessions();
        std::vector<LineupChoice> lineup;
        // The lineup is still empty only for the first player, so he alone gets true.
        for (const PlayerOnTeam& player : league.getTeam(league.myTeamID())->roster)
            lineup.push_back({player.playerID, lineup.empty()});
        MyFantasyLeagueSetLineup::instance().setLineup(lineup);
        settle();
        // The refused attempt is dropped from the count, so a later count shows only what is sent
        // again.
        router.clearRequests();
    }

    Mfl& site = localServer.site<Mfl>();
    QString& credentials = AccountProfile::signIns().mflCredentials;
};

TEST_F(MflFormsTest, TheTappedOneOfTwoTeamsOfOneNameIsLinked) {
    site.league().teams[1].name = site.league().teams[3].name = "<b>Twins</b>";
    const LeaguePtr slot = beginLinking();
    findLeague();
    EXPECT_EQ(frontPopup<LeagueForm>()->msg()->text(), "Please select your team.");
    // From here on league requests get no answer, so linking has to manage with the teams already
    // fetched. The ampersand keeps the match from longer type names that begin the same way.
    router.script({.fault = local::Fault::Silence, .matching = "TYPE=league&"});
    linkTeam(1);

    // Index 1 is team 0002, which tells it from its namesake at index 3.
    EXPECT_EQ(stored(*slot).accountNum, QString("%1-10001:0002:").arg(Global::CURRENT_YEAR()) + credentials);
    // The slot's name is the league's and the team's with a colon between, the markup removed.
    EXPECT_EQ(stored(*slot).name, site.league().name + ":Twins");
}

TEST_F(MflFormsTest, LoggingOffEndsALeagueCheck) {
    beginLinking();
    frontPopup<LeagueForm>()->editLeagueId("99999");
    frontPopup<LeagueForm>()->submit();
    // The check of the unknown league is still open here. Its answer may arrive during settle(),
    // but must not raise a message for a user who has left.
    homeView().logOff();
    settle();
    EXPECT_FALSE(Msg::instance().isOpen());
}

TEST_F(MflFormsTest, ATradeEvaluationNeedsNoTeam) {
    const LeaguePtr slot = beginLinking(SlotKind::TradeEvaluation);
    findLeague();
    waitForLeague();
    // Team 0 stands in the account string when none was chosen, and the load runs without a
    // linkTeam step.
    EXPECT_EQ(slot->accountNum.section(':', 1, 1), "0");
    EXPECT_EQ(homeView().getCurrentPage(), PageNumber::TradeEvaluation);
}

TEST_F(MflFormsTest, AnEditDropsTheTeamsOfTheLeagueAsItWas) {
    beginLinking();
    LeagueForm& form = *frontPopup<LeagueForm>();
    form.editLeagueId(Mfl::SEASON_LEAGUE_ID);
    form.submit();
    // Submit is blocked while the check runs. The edit frees it at once, and the answer for the
    // earlier league must then show no teams.
    EXPECT_FALSE(form.isSubmitEnabled());
    form.editLeagueId(Mfl::DRAFT_LEAGUE_ID);
    EXPECT_TRUE(form.isSubmitEnabled());
    settle();
    EXPECT_FALSE(form.showsChoices());

    form.submit();
    settle();
    EXPECT_TRUE(form.showsChoices());
    // The year is part of the league's identity in the account string, so changing it drops the
    // teams as well.
    form.pickYear();
    frontPopup<DropdownPopup>()->closePopup(0);
    EXPECT_FALSE(form.showsChoices());
}

TEST_F(MflFormsTest, AnUnknownLeagueLeavesTheFormReadyForAnother) {
    beginLinking();
    LeagueForm& form = *frontPopup<LeagueForm>();
    findLeague("99999");
    EXPECT_EQ(Msg::instance().msgID(), "MFLAPI-001");
    EXPECT_TRUE(form.isOpen() && form.isSubmitEnabled() && !form.showsChoices());
}

TEST_F(MflFormsTest, TheFormWritesToItsOwnSlotWhateverWasLoadedBehindIt) {
    const LeaguePtr slot = beginLinking();
    LeagueForm& form = *frontPopup<LeagueForm>();
    findLeague();
    const LeaguePtr other = slotOf(LeagueProvider::MY_FANTASY_LEAGUE);
    const QString othersAccount = other->accountNum;
    // Opening another slot moves the selection away from the one that the form was opened for.
    account.openSlot(other->leagueId);
    settle();
    ASSERT_TRUE(Global::IsPopupOpen());

    form.open();
    linkTeam(2);
    waitForLeague();
    EXPECT_EQ(AccountProfile::selectedLeague(), slot);
    // The third team was tapped, and the load that follows is of the form's own slot.
    EXPECT_EQ(league.myTeamID(), 2);
    EXPECT_EQ(other->accountNum, othersAccount);
    EXPECT_TRUE(storedSetup(*other).is_null());
}

TEST_F(MflFormsTest, ASlotThatHasChangedSitesBehindTheFormIsLeftAlone) {
    const LeaguePtr slot = beginLinking(SlotKind::TeamRating);
    LeagueForm& form = *frontPopup<LeagueForm>();
    findLeague();
    // The slot is moved to the manual site while the form still holds teams of the MFL league.
    // Linking one of them must then write nothing.
    account.reenterSlot(slot->leagueId);
    settle();
    account.openSlot(slot->leagueId);
    ProviderSelection::instance().choose(LeagueProvider::MANUAL);
    settle();

    form.open();
    linkTeam(0);
    EXPECT_EQ(slot->accountNum, "");
}

TEST_F(MflFormsTest, AMistypedChangeOfLoginKeepsTheWorkingOne) {
    const QString working = credentials;
    showPopup<AccountLogins>().changeLogin(LeagueProvider::MY_FANTASY_LEAGUE);
    CredentialsForm& form = *frontPopup<CredentialsForm>();
    EXPECT_EQ(form.password(), Mfl::PASSWORD);

    submitCredentials("mistyped");
    EXPECT_EQ(form.msg()->text(), "Invalid username or password");
    // The explanation goes with a refusal by the site. An empty password is caught by the form,
    // which takes the explanation away again.
    EXPECT_NE(form.property("explanation"), "");
    EXPECT_EQ(credentials, working);

    form.setPassword("");
    form.submit();
    EXPECT_EQ(form.msg()->text(), "Please enter password.");
    EXPECT_EQ(form.property("explanation"), "");
}

TEST_F(MflFormsTest, ASignInTellsOfItsRetriesAndDoesNotOutliveTheUser) {
    // Without remembered credentials the set-up has to ask for a login.
    credentials.clear();
    account.setupLeague(slotOf(LeagueProvider::MY_FANTASY_LEAGUE));
    CredentialsForm& form = *frontPopup<CredentialsForm>();
    // Two sign-in requests go wrong, so the first retry is announced and the sign-in is still
    // under way when the user logs off.
    router.script({.matching = "USERNAME", .times = 2});
    form.setUserName(Mfl::USER);
    form.setPassword(Mfl::PASSWORD);
    form.submit();
    EXPECT_TRUE(platform.scheduler.runUntil(
        [&] { return form.msg()->text() == "Authentication timed out. Retrying, attempt 1"; }));

    homeView().logOff();
    settle();
    EXPECT_EQ(PopupStack::instance().top(), nullptr);
    EXPECT_FALSE(form.isWaiting());
}

TEST_F(MflFormsTest, ARefusedSendGoesOutAgainAfterTheSignIn) {
    sendALineupWithoutASignIn();
    submitCredentials("changed");
    // Exactly one lineup goes out, and nobody had to call setLineup again.
    EXPECT_EQ(router.count("TYPE=lineup"), 1);
    EXPECT_TRUE(MyFantasyLeagueSetLineup::instance().loadCompleted());
}

TEST_F(MflFormsTest, ARefusedSendEndsWhenTheFormIsClosed) {
    sendALineupWithoutASignIn();
    // Proves that the send is still waiting, so that its end can only come from the dismissal.
    ASSERT_FALSE(MyFantasyLeagueSetLineup::instance().loadCompleted());
    frontPopup<CredentialsForm>()->dismiss();
    // There is no settle() in between: closing the form ends the send at once. It counts as
    // completed although no lineup went out.
    EXPECT_TRUE(MyFantasyLeagueSetLineup::instance().loadCompleted());
    EXPECT_EQ(router.count("TYPE=lineup"), 0);
}

} // namespace
} // namespace tessellor
