#include "driver/app/live_draft.h"
#include "league/setup/league_configuration.h"
#include "local_server/local_server.h"
#include "local_server/yahoo/yahoo_stand_in.h"
#include "platform/device.h"
#include "server/account_profile.h"
#include "sites/yahoo/authentication.h"
#include "sites/yahoo/client.h"
#include "startup/start_up.h"
#include "support/journeys/journey.h"
#include "ui/dialogs/msg.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace tessellor {
namespace {

using local::Answer;
using local::Fault;
using local::YahooStandIn;

class YahooJourney : public WebJourney {
protected:
    YahooJourney() { signIn(); }

    // Needs the Yahoo sign-in form on screen. It serves the first authorization as well as the
    // repeated one after a token was turned down.
    void authorize() {
        openYahooSignIn();
        agreeAtYahoo();
    }

    // Searches the raw bytes of the files under the folder, hidden ones and subfolders included,
    // for the UTF-8 form of the text. A file that cannot be opened is skipped, and an empty text
    // would match the first readable one.
    static bool anyFileHolds(const QString& folder, const QString& text) {
        for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
            if (QFile file(files.next()); file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
                return true;
        }
        return false;
    }

    /// Links the site's league, whose load Yahoo halts by turning the token down: the sign-in form asks again.
    void linkWhileTheTokenExpires() {
        tap("addLeague");
        tap("btnYahoo");
        authorize();
        router().script(
            {.fault = Fault::Replace, .matching = "/settings", .answer = Answer::error(401, "token_expired")});
        pick("leagueForm/choice", site.league().name);
        tap("leagueForm/submit");
        waitForText("has either timed out or failed");
    }

    /// From the sign-in form that a log-off leaves, registers a new account on the same device.
    void registerAnotherAccount() {
        tap("loginForm/newAccount");
        const QString email = "second@example.com";
        const QString password = "another one";
        type("registrationForm/email", email);
        type("registrationForm/confirmEmail", email);
        type("registrationForm/password", password);
        type("registrationForm/confirmPassword", password);
        tap("registrationForm/create");
        waitFor("myLeagues");
        // A failed ASSERT_EQ leaves just this helper; the calling test would carry on.
        ASSERT_EQ(AccountProfile::userID(), email);
    }

    // A reference into the running server, so assigning to site.draft() changes what the app is
    // served.
    YahooStandIn& site = server().site<YahooStandIn>();
};

TEST_F(YahooJourney, ALeagueIsLinkedAndLoadedAlthoughTheTokenExpiresOnTheWay) {
    tap("addLeague");
    tap("btnYahoo");
    EXPECT_TRUE(text("yahooSessionForm/msg").startsWith("For successful Yahoo authentication"));
    // Yahoo's page opens in the app, which has no pop-ups to allow.
    EXPECT_FALSE(text("yahooSessionForm/msg").contains("pop-up"));
    authorize();

    router().script({.fault = Fault::Replace, .matching = "/settings", .answer = Answer::error(401, "token_expired")});
    pick("leagueForm/choice", site.league().name);
    tap("leagueForm/submit");
    waitForText("has either timed out or failed");
    picture("yahoo-expired");
    // The load goes on reporting while the form waits for the user, and nobody can tell how long that will be.
    QDeadlineTimer wait(1000);
    waitUntil("a few reports", [&] { return wait.hasExpired(); });
    EXPECT_EQ(text("hgProgress/lblTimeRemaining"), "");
    authorize();
    // Within an account the web view keeps the user signed in at Yahoo.
    EXPECT_TRUE(router().requests("YahooFantasyAuth").back().cookie(YahooStandIn::SIGN_IN_COOKIE));
    // Yahoo sends none of the popup's values: they are Tessellor's defaults, in grey, and the legend names only that.
    waitFor("setupPopup");
    EXPECT_TRUE(shows("grey is Tessellor's own default for what the site does not say."));
    // The word boundaries let words such as "scored" pass, which merely contain a colour's name.
    for (const QString& shown : texts("setupPopup"))
        EXPECT_FALSE(shown.contains(QRegularExpression("(?i)\\b(green|red)\\b"))) << qPrintable(shown);
    closeSetupPopup();
    waitForLeague();

    waitForPage(PageNumber::TeamRating);
    EXPECT_EQ(AccountProfile::selectedLeague()->accountNum, "359.l.30001:0::12");
    EXPECT_EQ(LeagueConfiguration::instance().leagueName(), site.league().name);
    // The resumed load asks for the settings again, once turned down with the 401 and once after
    // the new sign-in, but must not fetch the draft results a second time.
    EXPECT_EQ(router().count("/draftresults"), 1);
    EXPECT_EQ(router().count("/settings"), 2);
    for (const YahooStandIn::Grant& grant : site.validGrants()) {
        for (const QString& secret : {grant.verifier, grant.token, grant.secret})
            EXPECT_FALSE(anyFileHolds(Device::instance().dataFolder(), secret));
    }
}

// Picking a league takes the message away. The button's place is measured while the message still
// shows and compared after it has gone; a layout that closed the gap would move the button, and
// the tap at the old point would miss it.
TEST_F(YahooJourney, LinkLeagueStaysUnderTheFingerWhenItsMessageGoes) {
    tap("addLeague");
    tap("btnYahoo");
    authorize();
    waitFor("leagueForm/choice");
    EXPECT_TRUE(shows("League list updated."));
    const QPoint aimedAt = restingCenter("leagueForm/submit");

    pick("leagueForm/choice", site.league().name);
    EXPECT_FALSE(shows("League list updated."));
    EXPECT_EQ(restingCenter("leagueForm/submit"), aimedAt);
    tapAt(aimedAt);
    waitFor("setupPopup");
}

// Takes a league from the account's slots instead of linking one, so authorize() follows the tap
// directly and no league is picked from a list.
TEST_F(YahooJourney, ALiveDraftIsFollowed) {
    tapSlot(LeagueProvider::YSS, 1);
    authorize();
    closeSetupPopup();
    waitForLeague();

    followLiveDraft(*this, site.draft());
    picture("yahoo-draft");
}

TEST_F(YahooJourney, ClosingTheSignInSaysSoAndHowToLoadTheLeague) {
    linkWhileTheTokenExpires();
    // Kept from before the sign-in is closed, to find the same league in the list afterwards.
    const LeaguePtr linked = AccountProfile::selectedLeague();
    tap("yahooSessionForm/closeButton");

    waitFor("warningDialog");
    EXPECT_EQ(Msg::instance().msgID(), "STARTUP-006");
    EXPECT_TRUE(shows("The sign-in to your league's site was closed"));
    EXPECT_TRUE(shows("tap it on My Leagues and complete the sign-in"));
    EXPECT_FALSE(shows("invalid league configuration"));
    picture("yahoo-declined");
    tap("warningDialog/continueBtn");
    // Closing the form has to end the load altogether: neither the progress display nor a
    // calculation may be left over.
    EXPECT_FALSE(isShown("hgProgress") || StartUp::runningCalculations());

    // What the message says is enough.
    chooseFromMenu("lblMyAccount");
    // Looks for the slot that holds this very league, since the account may have other YSS slots
    // and tapSlot() takes the number of those to pass over. The loop ends by finding it, so the
    // league must have stayed in the list.
    int skip = 0;
    while (slotOf(LeagueProvider::YSS, skip) != linked)
        ++skip;
    tapSlot(LeagueProvider::YSS, skip);
    authorize();
    closeSetupPopup();
    waitForLeague();
    EXPECT_TRUE(StartUp::hasResults());
    EXPECT_EQ(LeagueConfiguration::instance().leagueName(), site.league().name);
}

// The replaced draft has to be in place before the tap that starts the load. With an hour for each
// pick none falls due while the test runs, so progress in the draft could not explain a second
// question about the phase.
TEST_F(YahooJourney, ALeagueBeforeItsDraftIsAskedItsPhaseOnce) {
    // No pick made yet, and none for a good while.
    site.draft() =
        SampleDraft(server().world().season(), {.picksMade = 0, .secondsPerPick = 3600, .secondsPerRivalPick = 3600});
    tapSlot(LeagueProvider::YSS, 1);
    authorize();
    expectThePhaseAskedOnce();
}

TEST_F(YahooJourney, AfterALogOffTheNextAccountFindsNothingOfTheFirst) {
    tap("addLeague");
    tap("btnYahoo");
    authorize();
    pick("leagueForm/choice", site.league().name);
    tap("leagueForm/cancel");
    // Gives the later check its meaning: credentials must exist before the log-off, or finding
    // them empty afterwards would prove nothing.
    ASSERT_FALSE(AccountProfile::signIns().mflCredentials.isEmpty());

    chooseFromMenu("lblLogoff");
    // Forgets the first account's traffic, so the counts further down speak for the second account
    // alone.
    router().clearRequests();
    // A log-off leaves email and password in the login form, unlike the sign-ins to league sites
    // checked below.
    EXPECT_EQ(text("loginForm/email"), server().options().email);
    EXPECT_EQ(property("loginForm/password", "text"), server().options().password);
    registerAnotherAccount();

    ASSERT_EQ(AccountProfile::leagues().size(), 1U);
    EXPECT_EQ(AccountProfile::getLeague(0)->accountNum, "");
    const SiteSignIns& signIns = AccountProfile::signIns();
    for (const QString* each : {&signIns.cbsCredentials, &signIns.espnCredentials, &signIns.mflCredentials,
                                &signIns.mflCookieValue, &signIns.yahooCredentials})
        EXPECT_EQ(*each, "");
    EXPECT_TRUE(signIns.YahooLeagueListJSON.is_null());
    EXPECT_FALSE(isShown("header/btnLogins"));

    tap("addLeague");
    tap("btnYahoo");
    waitFor("yahooSessionForm");
    EXPECT_FALSE(isShown("leagueForm"));
    EXPECT_FALSE(YahooAPIAuthentication::instance().isAuthenticated());
    EXPECT_TRUE(YahooAPI::instance().LeagueDataArray().empty());
    EXPECT_EQ(router().count("yahoogetdata"), 0);

    // Nor is the first user still signed in at Yahoo inside the web view, to agree on the second one's behalf.
    openYahooSignIn();
    const std::vector<local::Request> signInPages = router().requests("YahooFantasyAuth");
    // Just the page opened above, because the log was cleared at the log-off. The size is asserted
    // since the first element is read next.
    ASSERT_EQ(signInPages.size(), 1U);
    EXPECT_EQ(signInPages[0].cookie(YahooStandIn::SIGN_IN_COOKIE), std::nullopt);
}

TEST_F(YahooJourney, TheNextAccountStartsItsYahooSignInAfresh) {
    linkWhileTheTokenExpires();
    // Declined, the sign-in ends the load.
    back();
    waitFor("warningDialog");
    tap("warningDialog/continueBtn");
    waitUntilGone("warningDialog");
    chooseFromMenu("lblLogoff");
    registerAnotherAccount();

    tap("addLeague");
    tap("btnYahoo");
    waitFor("yahooSessionForm");
    EXPECT_TRUE(text("yahooSessionForm/msg").startsWith("For successful Yahoo authentication"));
    // The first account's load stopped on an expired token; neither the form's message nor the
    // error code may carry over to the next account.
    EXPECT_EQ(YahooAPIAuthentication::instance().AuthenticationErrorCode(), "");
}

TEST_F(YahooJourney, TheWebViewLeavesADeadEndAndTrustsNoOtherHost) {
    // The same server under another name.
    const QUrl ours(server().settings().at("hosts/web"));
    const QString foreignPage = QString("http://localhost:%1/yahoofantasyresponse.php?a=1&b=2&c=3").arg(ours.port());
    router().mount("/yahoofantasyresponse.php",
                   [](const auto&) { return Answer::html("<title>forged&token=3</title>"); });
    // Two answers for two page loads: the first is the dead end, which the web view has to leave
    // by opening the sign-in again, and the second sends it to the other host name. That makes the
    // two requests counted below.
    for (const Answer& answer :
         {Answer::html("<title>Cycle Prohibited</title>"), Answer::redirect(foreignPage.toUtf8())})
        router().script({.fault = Fault::Replace, .matching = "YahooFantasyAuth", .answer = answer});

    tapSlot(LeagueProvider::YSS);
    tap("Authenticate");
    // Title and loading state are tested together, so the checks start after the page has finished
    // and had its chance to be taken for a completed sign-in.
    waitUntil("the foreign page", [&] {
        return property("webView", "title") == "forged&token=3" && !property("webView", "loading").toBool();
    });
    EXPECT_EQ(router().count("provider=yahoo"), 2);
    tap("yahooWebView/closeButton");
    EXPECT_FALSE(YahooAPIAuthentication::instance().isAuthenticated());
    EXPECT_TRUE(isShown("yahooSessionForm"));
}

} // namespace
} // namespace tessellor
