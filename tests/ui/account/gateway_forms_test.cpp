/*
 * Tests linking and loading for the CBS and ESPN slots, whose credentials are kept inside the
 * slot's account string as well as in the remembered sign-ins. The linking tests start from
 * beginLinking with chosen sign-ins and work the forms in front. The request tests start from a
 * finished slot with an outdated password, so that its load has to ask for a new one.
 */
#include "account_test.h"
#include "local_server/gateway/cbs_stand_in.h"
#include "local_server/gateway/espn_stand_in.h"
#include "sites/account_string.h"
#include "sites/cbs/client.h"

namespace tessellor {
namespace {

using Cbs = local::CbsStandIn;
using Espn = local::EspnStandIn;

class GatewayFormsTest : public AccountTest {
protected:
    // Adds a slot without an account and opens it. The sign-ins are replaced before the opening,
    // so that the form starts from them.
    LeaguePtr beginLinking(const QString& siteCode, const SiteSignIns& remembered) {
        const LeaguePtr slot = addSlot(siteCode, "");
        slot->name.clear();
        signIns = remembered;
        account.openSlot(slot->leagueId);
        return slot;
    }

    SiteSignIns& signIns = AccountProfile::signIns();
    const QString outdated = Global::encodeCredentials("demo", "old");
};

TEST(CbsLeagueId, IsTheFirstWordOfAPastedAddress) {
    // The scheme, the surrounding blanks and everything from the first dot on are dropped, and the
    // rest is put in lower case.
    for (const char* typed : {"MyLeague", "HTTP://MyLeague.football.example/home", " https://myleague.example "})
        EXPECT_EQ(cleanCbsLeagueId(typed), "myleague");
    // A blank inside the text does not cut it.
    EXPECT_EQ(cleanCbsLeagueId("My League"), "my league");
}

TEST_F(GatewayFormsTest, CbsLinksTheTappedOneOfTwoTeamsOfOneName) {
    SampleLeague& sample = localServer.site<Cbs>().league();
    // With equal names only the team's number can tell which of the two was linked. The markup
    // makes sure that a name is not needed in plain form.
    sample.teams[1].name = sample.teams[3].name = "<b>Twins</b>";
    const LeaguePtr slot = beginLinking(SiteCode::CBS, {.cbsCredentials = outdated});

    findLeague(Cbs::SEASON_LEAGUE_ID);
    submitCredentials("wrong");
    // A refused password must not overwrite what is remembered, even when that is outdated itself.
    EXPECT_EQ(signIns.cbsCredentials, outdated);
    EXPECT_FALSE(frontPopup<CredentialsForm>()->isSubmitEnabled());
    submitCredentials(Cbs::PASSWORD);

    findLeague("https://Sample.football.example/");
    EXPECT_EQ(frontPopup<LeagueForm>()->msg()->text(), "Please select your team.");
    EXPECT_FALSE(frontPopup<LeagueForm>()->msg()->isError());
    // The list's fourth entry is the one that linkTeam(3) taps. Its number is taken while the list
    // is loaded.
    const int number = CBSSS::instance().LeagueTeams().at(3).number;
    linkTeam(3);
    const AccountString linked(stored(*slot).accountNum);
    EXPECT_EQ(linked.field(0), "sample");
    EXPECT_EQ(linked.field(1), QString::number(number));
    EXPECT_EQ(linked.field(3), Global::encodeCredentials(Cbs::USER, Cbs::PASSWORD));
}

TEST_F(GatewayFormsTest, AnEditDropsTheCbsTeamsOfTheLeagueAsItWas) {
    beginLinking(SiteCode::CBS, {.cbsCredentials = Global::encodeCredentials(Cbs::USER, Cbs::PASSWORD)});
    LeagueForm& form = *frontPopup<LeagueForm>();
    form.editLeagueId(Cbs::SEASON_LEAGUE_ID);
    form.submit();
    // The clock stops while the team list is still on its way, so the edit below falls into the
    // open request. Settling then gives the late answer its chance to show teams of the wrong
    // league.
    ASSERT_TRUE(
        platform.scheduler.runUntil([] { return CBSSS::instance().IsTeamLoaded() == CBSSS::TeamList::Loading; }));
    form.editLeagueId(Cbs::DRAFT_LEAGUE_ID);
    settle();
    EXPECT_FALSE(form.showsChoices());
    EXPECT_TRUE(form.isSubmitEnabled());
}

TEST_F(GatewayFormsTest, EspnFetchesItsListAndRefusesAChoiceThatIsNotInIt) {
    // The remembered list holds only league 1, which the fetched list lacks. Row 0 is picked from
    // the old list, and after the refresh that choice must be refused and nothing written to the
    // slot.
    const LeaguePtr slot =
        beginLinking(SiteCode::ESPN,
                     {.espnCredentials = Global::encodeCredentials(Espn::USER, Espn::PASSWORD),
                      .espnLeagueListJSON = Json::parse(R"([{"leagueId": "1", "league": "Gone", "team": "Mine"}])")});
    LeagueForm& form = *frontPopup<LeagueForm>();
    form.pickChoice();
    frontPopup<DropdownPopup>()->closePopup(0);
    form.refreshLeague();
    settle();
    EXPECT_EQ(form.msg()->text(), "League list updated.");
    form.submit();
    EXPECT_EQ(form.msg()->text(), "Please select your league.");
    EXPECT_EQ(slot->accountNum, "");

    linkTeam(0);
    // The account string is league, session and credentials joined by colons, which puts the
    // credentials in field 2.
    EXPECT_EQ(stored(*slot).accountNum, "20001:" + signIns.espnSessionID + ':' + signIns.espnCredentials);
}

TEST_F(GatewayFormsTest, AnEmptyEspnListSaysWhyInsteadOfAnEmptyPicker) {
    beginLinking(SiteCode::ESPN, {.espnCredentials = Global::encodeCredentials(Espn::USER, Espn::PASSWORD),
                                  .espnLeagueListJSON = Json::array()});
    LeagueForm& form = *frontPopup<LeagueForm>();
    EXPECT_TRUE(form.msg()->text().startsWith("ESPN lists no league of yours")) << form.msg()->text().toStdString();
    // The message is cleared first, so that the second check proves that the tap itself brings it
    // back.
    form.msg()->clear();
    form.pickChoice();
    EXPECT_EQ(frontPopup<DropdownPopup>(), nullptr);
    EXPECT_TRUE(form.msg()->text().startsWith("ESPN lists no league of yours")) << form.msg()->text().toStdString();
}

// What differs between the sites: the password that is accepted, and the index of the account
// string's field that holds the credentials.
struct GatewaySite {
    QString provider;
    QString password;
    int credentialsField;
};

class GatewayRequestTest : public GatewayFormsTest, public testing::WithParamInterface<GatewaySite> {
protected:
    /// Opens the site's sample slot with a password that the site no longer takes.
    GatewayRequestTest() {
        // Only the credentials change. League and team stay valid, so the sign-in is the one thing
        // that holds the load up.
        AccountString text(slot->accountNum);
        text.setField(GetParam().credentialsField, outdated);
        slot->accountNum = text.toString();
        startLeague(slot);
        settle();
    }

    const LeaguePtr slot = slotOf(GetParam().provider);
};

TEST_P(GatewayRequestTest, ALoadGoesOnAfterAWrongAndThenTheRightPassword) {
    // Form and load poll the same sign-in, and either may be the first to see the refusal.
    for (Millis offset = 0ms; offset < 100ms; offset += 25ms) {
        // The four rounds wait a further 0, 25, 50 and 75 ms before they submit, which shifts the
        // form's request against the load's polling.
        platform.scheduler.advance(offset);
        submitCredentials("wrong");
        const auto* form = frontPopup<CredentialsForm>();
        EXPECT_EQ(frontPopup<CredentialsForm>()->msg()->text(), "Invalid username or password");
        EXPECT_EQ(form->userName(), "demo");
    }
    submitCredentials(GetParam().password);
    waitForLeague();
    EXPECT_TRUE(StartUp::hasResults());
    // The load that was waiting completes, and the new credentials have also reached the slot on
    // the server.
    EXPECT_EQ(AccountString(stored(*slot).accountNum).field(GetParam().credentialsField),
              Global::encodeCredentials("demo", GetParam().password));
}

TEST_P(GatewayRequestTest, ClosingTheFormEndsTheLoad) {
    // The load is waiting for this form, so dismissing it has to end the run instead of leaving it
    // to wait.
    frontPopup<CredentialsForm>()->dismiss();
    settle();
    EXPECT_FALSE(StartUp::runningCalculations());
    EXPECT_FALSE(frontPopup<CredentialsForm>());
}

// The provider becomes the test's suffix, so it may hold only letters, digits and underscores, as
// GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Sites, GatewayRequestTest,
                         testing::Values(GatewaySite{"CBS", Cbs::PASSWORD, 3}, GatewaySite{"ESPN", Espn::PASSWORD, 2}),
                         [](const auto& site) { return site.param.provider.toStdString(); });

} // namespace
} // namespace tessellor
