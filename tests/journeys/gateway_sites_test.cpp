#include "driver/app/live_draft.h"
#include "league/setup/league_configuration.h"
#include "local_server/gateway/cbs_stand_in.h"
#include "local_server/gateway/espn_stand_in.h"
#include "server/account_profile.h"
#include "startup/start_up.h"
#include "support/journeys/journey.h"
#include "ui/dialogs/msg.h"
#include "ui/shell/home_view.h"

#include <QDeadlineTimer>

namespace tessellor {
namespace {

using Cbs = local::CbsStandIn;
using Espn = local::EspnStandIn;

class GatewayJourney : public Journey {
protected:
    // The refusal is awaited before the right password is typed, so the second attempt cannot
    // overtake the first. The user name is typed only once: the form has to keep it after a
    // refusal.
    void signInWrongThenRight(const QString& password) {
        type("credentialsForm/userName", "demo");
        type("credentialsForm/password", "a wrong one");
        tap("credentialsForm/submit");
        waitForText("Invalid username or password");
        type("credentialsForm/password", password);
        tap("credentialsForm/submit");
    }

    // Results and page are awaited first, since the configuration is read directly afterwards.
    // `sample.myTeam` is an index into the sample's teams while `myTeamID` is the app's own ID, so
    // the two teams are compared by name.
    void expectToLoad(const SampleLeague& sample) {
        waitUntil("the league to load", StartUp::hasResults);
        waitForPage(PageNumber::TeamRating);
        const LeagueConfiguration& league = LeagueConfiguration::instance();
        EXPECT_EQ(league.leagueName(), sample.name);
        EXPECT_EQ(league.getTeam(league.myTeamID())->name, sample.teams[sample.myTeam].name);
        EXPECT_EQ(errorsShown(), QStringList());
    }

    /// The sign-in that the slot holds is refused, so the load asks the user for one. The run goes on reporting
    /// meanwhile, and the site's own share may creep on, but the strip moves not and makes no estimate.
    void expectTheStripToHoldWhileTheSiteAsks(const QString& provider, const QString& password,
                                              const std::function<QString(const QString&)>& wrongSignIn) {
        signIn();
        const LeaguePtr slot = slotOf(provider);
        // Spoiled between signing in and tapping the row, so that the load started by the tap
        // meets the refused sign-in.
        slot->accountNum = wrongSignIn(slot->accountNum);
        tap(rowOf(*slot));
        waitFor("credentialsForm");
        const QString percent = text("hgProgress/lblPercent");
        // Nothing is expected to change, so there is no event to wait for: a second goes by, and
        // the strip is read again.
        QDeadlineTimer wait(1000);
        waitUntil("a while", [&] { return wait.hasExpired(); });
        EXPECT_TRUE(isShown("credentialsForm"));
        EXPECT_EQ(text("hgProgress/lblTimeRemaining"), "");
        EXPECT_EQ(text("hgProgress/lblPercent"), percent);
        type("credentialsForm/userName", "demo");
        type("credentialsForm/password", password);
        tap("credentialsForm/submit");
        waitForLeague();
        EXPECT_TRUE(StartUp::hasResults());
    }

    /// The session expires while the draft is being followed.
    void followDraft(const QString& provider, SampleDraft& draft, const QByteArray& signInRequest) {
        openLeague(provider, 1);
        router().handle({.target = local::Gateway::EXPIRE_PATH});
        // Clears the log after the expiry, so that the count below takes in only what the app
        // asked from then on.
        router().clearRequests();
        followLiveDraft(*this, draft);
        // None would mean that the app went on without a new session, and two or more that it
        // signed in repeatedly.
        EXPECT_EQ(router().count(signInRequest), 1);
        EXPECT_EQ(errorsShown(), QStringList());
    }
};

TEST_F(GatewayJourney, AGuestLinksACbsLeague) {
    const SampleLeague& sample = server().site<Cbs>().league();
    tap("guestCBS");
    signInWrongThenRight(Cbs::PASSWORD);
    type("leagueForm/leagueId", Cbs::SEASON_LEAGUE_ID);
    tap("leagueForm/submit");
    pick("leagueForm/choice", sample.teams[sample.myTeam].name);
    tap("leagueForm/submit");
    // The site's draft and the calendar tell that the draft is over, and nothing asks again.
    EXPECT_EQ(text("setupPopup/rosterState"), RosterState::INSEASON);
    closeSetupPopup();
    waitUntilGone("setupPopup");
    // The popup might come and go during the load, so it is looked for at each check and one
    // sighting is remembered.
    bool isAskedAgain = false;
    waitUntil("the league to load", [&] {
        isAskedAgain = isAskedAgain || isShown("setupPopup");
        return StartUp::hasResults();
    });
    EXPECT_FALSE(isAskedAgain);
    EXPECT_EQ(LeagueConfiguration::instance().rosterState(), RosterState::INSEASON);
    expectToLoad(sample);
}

TEST_F(GatewayJourney, AGuestLinksAnEspnLeague) {
    const SampleLeague& sample = server().site<Espn>().league();
    tap("guestESPNSS");
    signInWrongThenRight(Espn::PASSWORD);
    pick("leagueForm/choice", sample.name);
    tap("leagueForm/submit");
    expectToLoad(sample);
}

TEST_F(GatewayJourney, WhileCbsWaitsForASignInTheStripHoldsStill) {
    expectTheStripToHoldWhileTheSiteAsks(LeagueProvider::CBS, Cbs::PASSWORD, [](const QString& account) {
        // Keeps the first three fields and replaces what follows: "a:b:c:d" becomes
        // "a:b:c:not-the-one".
        return account.section(':', 0, 2) + ":not-the-one";
    });
}

TEST_F(GatewayJourney, WhileEspnWaitsForASignInTheStripHoldsStill) {
    // Without its session, too.
    expectTheStripToHoldWhileTheSiteAsks(LeagueProvider::ESPNSS, Espn::PASSWORD, [](const QString& account) {
        // Keeps the first field alone and leaves the second empty: "a:b:c" becomes
        // "a::not-the-one".
        return account.section(':', 0, 0) + "::not-the-one";
    });
}

TEST_F(GatewayJourney, AfterADeclinedSignInTheRatingPromisesNothing) {
    const SampleLeague& sample = server().site<Cbs>().league();
    signIn();
    tap("addLeague");
    tap("providerSelection/btn" + LeagueProvider::CBS);
    type("leagueForm/leagueId", Cbs::SEASON_LEAGUE_ID);
    tap("leagueForm/submit");
    pick("leagueForm/choice", sample.teams[sample.myTeam].name);
    tap("leagueForm/submit");
    closeSetupPopup();
    expectToLoad(sample);

    // The sign-in that the slot holds is refused, and the user closes the form that asks for another.
    chooseFromMenu("lblMyAccount");
    const LeaguePtr slot = AccountProfile::selectedLeague();
    // The steps below expect the rating page, so a slot of another kind ends the test here.
    ASSERT_EQ(slot->kind(), SlotKind::TeamRating);
    slot->accountNum = slot->accountNum.section(':', 0, 2) + ":not-the-one";
    tap(rowOf(*slot));
    tap("credentialsForm/closeButton");
    waitFor("warningDialog");
    EXPECT_EQ(Msg::instance().msgID(), "STARTUP-006");
    tap("warningDialog/continueBtn");

    EXPECT_EQ(homeView().getCurrentPage(), PageNumber::TeamRating);
    waitUntil("the rating to give up", [&] { return shows("No rating yet"); });
    EXPECT_FALSE(StartUp::runningCalculations());
    // Of the texts on the page only those with "loaded" are kept. They are joined, so a second
    // such text would make the comparison fail as well.
    EXPECT_EQ(texts("noRating").filter("loaded").join('\n'),
              "Your league has not loaded, so there is nothing to rate. Tap it on My Leagues to load it again.");
    picture("rating-after-a-declined-sign-in");
    back();
    EXPECT_EQ(homeView().getCurrentPage(), PageNumber::Account);
}

TEST_F(GatewayJourney, ACbsDraftIsFollowed) {
    followDraft(LeagueProvider::CBS, server().site<Cbs>().draft(), "r=download");
}

TEST_F(GatewayJourney, AnEspnDraftIsFollowed) {
    followDraft(LeagueProvider::ESPNSS, server().site<Espn>().draft(), "r=llist");
}

} // namespace
} // namespace tessellor
