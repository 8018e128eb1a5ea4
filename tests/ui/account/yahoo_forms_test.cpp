#include "local_server/yahoo/yahoo_stand_in.h"
#include "sites/yahoo/authentication.h"
#include "support/ui/screens_test.h"
#include "ui/account/sites/yahoo/yahoo_session_form.h"
#include "ui/account/sites/yahoo/yahoo_web_view.h"
#include "ui/dialogs/msg.h"
#include "ui/shell/popups/dropdown_popup.h"

namespace tessellor {
namespace {

using local::YahooStandIn;

// Pieces of request addresses by which the router counts or replaces calls; they have to match
// what the code under test sends.
constexpr auto LEAGUE_LIST = "game_keys=nfl/leagues";
constexpr auto RELAY = "&url=";

class YahooFormsTest : public ScreensTest {
protected:
    /// Presses the session form's button and lets the web view reach the last page.
    void authorize() {
        // The session form has to be in front already. A failed ASSERT leaves this helper but not
        // the test that called it, so the caller goes on with its own checks.
        auto* form = frontPopup<YahooSessionForm>();
        ASSERT_NE(form, nullptr);
        form->authenticate();
        auto* webView = frontPopup<YahooAuthenticationStageWebView>();
        ASSERT_NE(webView, nullptr);
        const YahooStandIn::Grant grant = site.grant();
        // The last page hands over the grant in two parts: the verifier at the end of the address,
        // the secret and token in the page's text.
        webView->readPage(QString(TestLocalServer::ADDRESS) + "/YahooFantasyResponse.php?a=0&b=" + grant.verifier,
                          grant.secret + "&token=" + grant.token);
        platform.scheduler.advance(400ms);
    }

    YahooAPIForm& openLeagueForm() {
        // With both texts gone the slot counts as unlinked, so signing in leads to the league form
        // instead of a load.
        slot->name.clear();
        slot->accountNum.clear();
        account.openSlot(slot->leagueId);
        authorize();
        if (auto* form = frontPopup<YahooAPIForm>())
            return *form;
        // ASSERT macros need a function returning void, and this one owes its caller a reference,
        // so it throws to end the test.
        throw std::logic_error("the league form did not open");
    }

    // The row counts from zero, so 1 takes the second league. The dropdown exists only after
    // pickChoice and is closed with the row as its result.
    static void choose(YahooAPIForm& form, int row) {
        form.pickChoice();
        frontPopup<DropdownPopup>()->closePopup(row);
    }

    // Answers every request for the list with a document that holds no leagues. ALWAYS matters
    // because the list is asked for repeatedly, and a later normal answer would fill it.
    void listNoLeagues() {
        platform.router.script({.fault = local::Fault::Replace,
                                .matching = LEAGUE_LIST,
                                .times = local::Script::ALWAYS,
                                .answer = local::Answer::xml("<a/>")});
    }

    Account& account = Account::instance();
    // A reference to the live cache, not a copy, so assigning to it seeds what the forms will
    // find.
    Json& cachedLeagues = AccountProfile::signIns().YahooLeagueListJSON;
    YahooStandIn& site = localServer.site<YahooStandIn>();
    LeaguePtr slot = selectLeagueOf(LeagueProvider::YSS);
};

TEST(YahooSessionTexts, ListOnlyWhatTheUserMustDoAndSaySoInSentences) {
    const QString ifSlow = "If Yahoo's sign-in page takes more than 30 seconds to load, close it and tap Authenticate "
                           "Now again.";
    const QRegularExpression names(R"(Yahoo|Tessellor|Authenticate Now)");
    // Finds a capital after a small letter or comma and a space, the sign of a sentence begun
    // without a full stop. Names are removed first, since "tap Authenticate Now" would match at
    // its A.
    const QRegularExpression capitalMidSentence(R"((?<=[a-z,] )[A-Z])");
    for (const char* code : {"", YahooAuthenticationError::TOKEN_EXPIRED, YahooAuthenticationError::WRONG_LEAGUE}) {
        const QString text = yahooSessionExplanation(code);
        EXPECT_TRUE(text.contains(ifSlow)) << code;
        EXPECT_FALSE(QString(text).remove(names).contains(capitalMidSentence)) << text.toStdString();
        for (const QString& line : text.split('\n')) {
            EXPECT_FALSE(line.startsWith(" - If")) << text.toStdString();
        }
    }
    EXPECT_TRUE(yahooSessionExplanation("").startsWith("For successful Yahoo authentication you must:\n - "));
}

// Both leagues carry the same name, so the name cannot tell which was linked. The account text
// can: its key has to be that of the draft league in row 1.
TEST_F(YahooFormsTest, OfTwoLeaguesOfOneNameTheTappedOneIsLinked) {
    site.draft().league().name = site.league().name;
    YahooAPIForm& form = openLeagueForm();
    EXPECT_EQ(form.msg()->text(), "League list updated.");
    EXPECT_EQ(cachedLeagues.size(), 2U);
    form.submit();
    // Submitting without a choice asks for one; the form does not fall back on the first league.
    EXPECT_EQ(form.msg()->text(), "Please select your league.");

    choose(form, 1);
    form.submit();
    // A second tap while the first is being handled must not start another link, hence the single
    // settings request below.
    form.submit();
    settle();
    const SampleLeague& linked = site.draft().league();
    EXPECT_EQ(slot->name, linked.name + ':' + linked.teams[linked.myTeam].name);
    EXPECT_EQ(slot->accountNum, "359.l.30002:0::12");
    EXPECT_EQ(platform.router.count("/settings"), 1);
}

TEST_F(YahooFormsTest, ClosingTheLeagueFormLeavesTheSlotUntouched) {
    // A stored list is shown as it is, without asking Yahoo, which the count of zero below
    // confirms.
    cachedLeagues = yahoo::leagueListToJson({{.league_key = "1.l.2", .name = "Stored"}}, yahoo::Numbering::None);
    YahooAPIForm& form = openLeagueForm();
    choose(form, 0);
    EXPECT_EQ(form.choiceText(), "Stored");
    EXPECT_EQ(platform.router.count(LEAGUE_LIST), 0);

    form.submit();
    // Dismissed while the submit is still under way. Whatever arrives during settle must not write
    // to the slot.
    form.dismiss();
    settle();
    EXPECT_EQ(slot->name + slot->accountNum, "");
}

TEST_F(YahooFormsTest, AnEmptyListIsAskedForThreeMoreTimes) {
    listNoLeagues();
    openLeagueForm();
    settle();
    // One first request and three repeats make four. The cache stays null, so an empty result is
    // not stored as if it were a list.
    EXPECT_EQ(platform.router.count(LEAGUE_LIST), 4);
    EXPECT_NE(frontPopup<Msg>(), nullptr);
    EXPECT_TRUE(cachedLeagues.is_null());
}

// Opening, dismissing and opening again could leave two waits for the same sign-in. One grant must
// then lead to one list request and one load.
TEST_F(YahooFormsTest, RepeatedTapsLeadToOneLoad) {
    account.openSlot(slot->leagueId);
    frontPopup<YahooSessionForm>()->dismiss();
    account.openSlot(slot->leagueId);
    authorize();
    waitForLeague();
    EXPECT_EQ(platform.router.count(LEAGUE_LIST), 1);
    EXPECT_EQ(league.leagueName(), site.league().name);
}

TEST_F(YahooFormsTest, TheWaitEndsWhenAnotherSlotIsSelected) {
    account.openSlot(slot->leagueId);
    frontPopup<YahooSessionForm>()->dismiss();
    // Another slot becomes the selected one while the first still waits for a sign-in. The grant
    // then serves the new slot's league form, and the first slot's load does not start.
    account.setupLeague(addSlot(SiteCode::YAHOO, ""));
    authorize();
    settle();
    EXPECT_NE(frontPopup<YahooAPIForm>(), nullptr);
    EXPECT_EQ(platform.router.count(RELAY), 1);
    EXPECT_FALSE(StartUp::runningCalculations());
}

TEST_F(YahooFormsTest, RefusingANewSignInEndsTheLoadThatAskedForIt) {
    // The 401 comes in the middle of a load and brings the session form back. The load counts as
    // running while that form waits, so dismissing it has to end the load or the page would stay
    // busy.
    platform.router.script(
        {.fault = local::Fault::Replace, .matching = "/standings", .answer = local::Answer::error(401, "")});
    account.openSlot(slot->leagueId);
    authorize();
    settle();
    ASSERT_TRUE(StartUp::runningCalculations());
    frontPopup<YahooSessionForm>()->dismiss();
    settle();
    EXPECT_FALSE(StartUp::runningCalculations());
}

TEST_F(YahooFormsTest, AChangeOfLoginReplacesTheStoredListOnlyWithOneThatHasLeagues) {
    SiteForms& forms = *account.formsOf(LeagueProvider::YSS);
    forms.changeLogin();
    authorize();
    // A successful change of login leaves no popup behind; the two leagues simply appear in the
    // cache.
    EXPECT_EQ(PopupStack::instance().top(), nullptr);
    EXPECT_EQ(cachedLeagues.size(), 2U);

    listNoLeagues();
    forms.changeLogin();
    settle();
    authorize();
    EXPECT_NE(frontPopup<Msg>(), nullptr);
    // The second sign-in succeeds but finds no leagues. The user gets a message, and the two
    // leagues cached before remain.
    EXPECT_EQ(cachedLeagues.size(), 2U);
}

} // namespace
} // namespace tessellor
