/*
 * Drives the app from sign-in to a loaded league through its user interface, against a local
 * application server and a local MyFantasyLeague site. The tests tap and type by element path,
 * wait for a state, and then compare what the screen shows, what the app holds in its singletons
 * and what the server's database holds. Faults are scripted on the router before the step whose
 * request they are to hit, matched by a piece of that request. A load stops at the set-up popup
 * until the user closes it, so closeSetupPopup() has to come before a wait for the load to end.
 */
#include "league/results/league_details.h"
#include "league/services/global.h"
#include "league/setup/element_status.h"
#include "league/setup/league_configuration.h"
#include "local_server/application/application_server.h"
#include "local_server/application/database.h"
#include "local_server/mfl/mfl_stand_in.h"
#include "platform/device.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "projections/import_stat_projections.h"
#include "server/account_profile.h"
#include "startup/start_up.h"
#include "support/journeys/journey.h"
#include "ui/dialogs/msg.h"
#include "ui/shell/home_view.h"
#include "ui/style/popup_stack.h"

#include <QDeadlineTimer>

namespace tessellor {
namespace {

using Mfl = local::MflStandIn;
using testing::Contains;

// Belongs to the accounts that the tests create themselves. Tests that register again or sign in
// after a restart rely on the same pair of address and password.
constexpr auto NEW_EMAIL = "rookie@example.com";
constexpr auto NEW_PASSWORD = "first down";

// Holds the steps that several tests share. They mix actions with expectations, so a failure
// reported inside a helper may belong to whichever test called it.
class AccountJourney : public Journey {
protected:
    static LeagueConfiguration& league() { return LeagueConfiguration::instance(); }

    // The form is the path prefix of its fields, which lets the same steps fill the page
    // "registrationForm" and the guest's "registrationPopup". It returns right after the tap,
    // before the server has answered, so the caller has to wait for the outcome that it expects.
    void registerIn(const QString& form) {
        type(form + "/email", NEW_EMAIL);
        type(form + "/confirmEmail", NEW_EMAIL);
        type(form + "/password", NEW_PASSWORD);
        type(form + "/confirmPassword", NEW_PASSWORD);
        tap(form + "/create");
    }

    // Call it only once the set-up popup is closed, as the load would otherwise still be waiting
    // for the user. The page is passed in because a slot for team rating ends on TeamRating and a
    // linked league on Home.
    void expectLoadedOn(PageNumber page) {
        waitUntil("the load to end", [] { return !StartUp::runningCalculations(); });
        EXPECT_FALSE(isShown("hgProgress"));
        EXPECT_EQ(homeView().getCurrentPage(), page);
        // A load that was broken off also stops running, so the end of the calculations alone
        // proves little. A rating above zero for the user's own team shows that a result was
        // reached.
        EXPECT_GT(LeagueDetails::instance().getLastResult().at(league().myTeamID()), 0);
    }

    // Checks that a load cut short by logging off leaves nothing behind: no requests, no saved
    // set-up, no popup and no progress strip. It needs a user whose MyFantasyLeague slot had no
    // set-up at the server beforehand, or the check of the database fails.
    void logOffAndExpectSilence() {
        chooseFromMenu("lblLogoff");
        // The load's own requests came before this point and are expected. Clearing them here,
        // after the logoff, means that a count above zero below comes from something that went on
        // afterwards.
        router().clearRequests();
        // Signing in again gives whatever is left of the load the time to show itself, and an account to spoil.
        signIn();

        // The site's requests carry their kind as TYPE=, as in TYPE=rosters, so the bare prefix
        // catches an import request of whatever kind.
        EXPECT_EQ(router().count("TYPE="), 0);
        EXPECT_EQ(router().count(Operations::RETRIEVE_LEAGUE_SETUP.name), 0);
        EXPECT_EQ(server().database().leagueSetup(slotOf(LeagueProvider::MY_FANTASY_LEAGUE)->leagueId), std::nullopt);
        EXPECT_EQ(homeView().getCurrentPage(), PageNumber::Account);
        EXPECT_EQ(PopupStack::instance().top(), nullptr);
        EXPECT_FALSE(isShown("hgProgress") || StartUp::runningCalculations() || Global::IsPopupOpen());
    }

    /// As a guest, links the second team of the sample MyFantasyLeague league, and returns its name.
    QString linkGuestLeague() {
        tap("guestMyFantasyLeague");
        type("credentialsForm/userName", Mfl::USER);
        type("credentialsForm/password", Mfl::PASSWORD);
        tap("credentialsForm/submit");
        // The user may paste the address of the league's page instead of its ID. The form has to
        // cut away the path before the ID and the "#0" after it, which the check of the field's
        // text below confirms.
        type("leagueForm/leagueId", QString("http://example.com/2016/home/") + Mfl::SEASON_LEAGUE_ID + "#0");
        tap("leagueForm/submit");
        // The name is read from the site's own data, not written out here, so the choice keeps
        // matching if the sample league is changed.
        const QString team = server().site<Mfl>().league().teams[1].name;
        pick("leagueForm/choice", team);
        EXPECT_EQ(text("leagueForm/leagueId"), Mfl::SEASON_LEAGUE_ID);
        tap("leagueForm/submit");
        // The offer of an account waits behind the site's set-up popup, unseen.
        waitFor("setupPopup");
        EXPECT_FALSE(isShown("registrationPopup"));
        picture("guest-setup");
        closeSetupPopup();
        expectLoadedOn(PageNumber::TeamRating);
        return team;
    }

    // Picks a file that is already in the documents folder, such as one that the app has just
    // saved there.
    void loadSetupFile(const QString& name) {
        tap("btnLoadFromLocal");
        tap("fileChooser/" + name);
    }

    // Writes the content first, so that the chooser has the file to offer. A failed ASSERT_TRUE
    // leaves only this helper, not the test that called it, so the test would go on without the
    // file having been loaded.
    void loadSetupFile(const QString& name, const QByteArray& content) {
        ASSERT_TRUE(writeFile(Device::instance().documentsFolder() + '/' + name, content));
        loadSetupFile(name);
    }
};

TEST_F(AccountJourney, ANewUserRegistersAndMakesALeagueByHand) {
    tap("signIn");
    tap("newAccount");
    registerIn("registrationForm");
    waitFor("myLeagues");
    EXPECT_FALSE(isShown("registrationForm") || isShown("loginForm"));

    tap("addLeague");
    tap("providerSelection/Manual");
    tap("alertBox/ok");
    type("manualForm/leagueName", "Office League");
    tap("manualForm/submit");
    // The refused form has to keep the league's name, since only the team's name is typed before
    // the second submit.
    EXPECT_EQ(text("manualForm/msg"), "Please enter the team name.");
    type("manualForm/teamName", "Desk Jockeys");
    tap("manualForm/submit");

    waitFor("setupPopup");
    // Going back must not close the set-up popup, which would let the user slip past it while the
    // load waits for an answer.
    back();
    EXPECT_TRUE(isShown("setupPopup"));
    closeSetupPopup();
    expectLoadedOn(PageNumber::TeamRating);
    // A league made by hand has no number from a site, so the two typed names joined by a colon
    // serve as its account number: "Office League" and "Desk Jockeys" give "Office League:Desk
    // Jockeys".
    EXPECT_EQ(AccountProfile::selectedLeague()->accountNum, "Office League:Desk Jockeys");
    // The names that the user typed are the league's.
    EXPECT_EQ(AccountProfile::selectedLeague()->name, "Office League:Desk Jockeys");
    EXPECT_EQ(league().leagueName(), "Office League");
    EXPECT_EQ(league().getTeam(league().myTeamID())->name, "Desk Jockeys");
    const int slot = AccountProfile::selectedLeague()->leagueId;
    // The name may reach the server after the load has ended, so the database is asked afresh at
    // every poll instead of once.
    waitUntil("the slot's name at the server", [&] {
        const std::vector<League> held = server().database().leaguesOf(AccountProfile::accountNum());
        return std::ranges::any_of(held, [&](const League& each) {
            return each.leagueId == slot && each.name == "Office League:Desk Jockeys";
        });
    });
}

TEST_F(AccountJourney, AnAddThatIsClosedLeavesNoNewSlotAndAnEmptySlotCanBeSetUp) {
    signIn();
    const auto slotsAtServer = [&] { return server().database().leaguesOf(AccountProfile::accountNum()).size(); };
    const std::size_t before = slotsAtServer();
    for (int attempt = 0; attempt < 3; ++attempt) {
        tap("addTradeEvaluationLeague");
        tap("providerSelection/closeButton");
        waitUntilGone("providerSelection");
    }
    // The first add creates a slot and the next two take up that same empty slot: with 4 slots
    // before, three attempts end at 5, not at 7.
    EXPECT_EQ(slotsAtServer(), before + 1);
    EXPECT_EQ(texts("myLeagues").filter("Trade evaluation").size(), 1);

    // A tap sets it up. Once its site is chosen, its bin gives the site back, without a question or a re-enter.
    const LeaguePtr empty = AccountProfile::leagues().back();
    tap(rowOf(*empty));
    tap("providerSelection/btn" + LeagueProvider::MY_FANTASY_LEAGUE);
    tap("leagueForm/cancel");
    waitUntilGone("leagueForm");
    EXPECT_EQ(empty->provider, LeagueProvider::MY_FANTASY_LEAGUE);
    tap(rowOf(*empty) + "/reenter");
    waitUntil("the site to go",
              [&] { return AccountProfile::getProvider(empty->subscription) == SiteCode::NOT_CHOSEN; });
    EXPECT_FALSE(isShown("alertBox") || isShown("providerSelection"));
    // Giving back a site that was chosen but never linked to a league must not use up one of the
    // slot's re-enters.
    EXPECT_EQ(server().database().leaguesOf(AccountProfile::accountNum()).back().deletesAllowed, MAX_DELETES_ALLOWED);

    // The slot that has just lost its site is empty again, so this add has to reuse it and the
    // count stays at one more than before.
    tap("addTradeEvaluationLeague");
    waitFor("providerSelection");
    EXPECT_EQ(slotsAtServer(), before + 1);
}

TEST_F(AccountJourney, AnAddLeftAtAnyStepIsTakenUpByTheNextAddOfItsKind) {
    signIn();
    const auto slotsAtServer = [&] { return server().database().leaguesOf(AccountProfile::accountNum()).size(); };
    const std::size_t before = slotsAtServer();
    const auto toLeagueForm = [&] {
        tap("providerSelection/btn" + LeagueProvider::MY_FANTASY_LEAGUE);
        waitFor("leagueForm");
    };
    // Every way starts with the site chooser open and has to end back at the list of leagues,
    // because the next round begins by tapping the add button there. They run on one account in a
    // row, so each also meets the slot that the previous one left.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Back on the league form",
         [&] {
             toLeagueForm();
             back();
             waitUntilGone("leagueForm");
         }},
        {"the site chooser's cross",
         [&] {
             tap("providerSelection/closeButton");
             waitUntilGone("providerSelection");
         }},
        {"the league form's cancel",
         [&] {
             toLeagueForm();
             tap("leagueForm/cancel");
             waitUntilGone("leagueForm");
         }},
        {"logging off and on from the league form",
         [&] {
             toLeagueForm();
             chooseFromMenu("lblLogoff");
             signIn();
         }},
    };
    for (const auto& [way, leave] : ways) {
        tap("addTradeEvaluationLeague");
        waitFor("providerSelection");
        leave();
        // The expected count does not grow with the rounds: four adds, left in four ways, share
        // one slot.
        EXPECT_EQ(slotsAtServer(), before + 1) << way;
        EXPECT_EQ(texts("myLeagues").filter("Trade evaluation").size(), 1) << way;
    }
    scrollTo(rowOf(*AccountProfile::leagues().back()));
    picture("slots-after-left-adds");
}

TEST_F(AccountJourney, TheBinOfALinkedLeagueAsksFirstAndNamesTheLeague) {
    signIn();
    tap("addLeague");
    tap("btn" + LeagueProvider::MY_FANTASY_LEAGUE);
    type("leagueForm/leagueId", Mfl::SEASON_LEAGUE_ID);
    tap("leagueForm/submit");
    pick("leagueForm/choice", server().site<Mfl>().league().teams[1].name);
    tap("leagueForm/submit");
    closeSetupPopup();
    expectLoadedOn(PageNumber::TeamRating);
    const LeaguePtr rated = AccountProfile::selectedLeague();
    // This slot was made with addLeague and is for team rating. Its question, compared in full
    // below, names no number of re-enters, while that of the linked slot further down ends with
    // one.
    ASSERT_EQ(rated->kind(), SlotKind::TeamRating);
    chooseFromMenu("lblMyAccount");

    tap(rowOf(*rated) + "/reenter");
    EXPECT_EQ(text("alertBox/message"), "Confirm to empty this slot: what it holds of " + league().leagueName() +
                                            " is deleted, and you can link another league to it.");
    tap("alertBox/no");
    EXPECT_FALSE(rated->accountNum.isEmpty());
    // Answering no must not have sent a reset at all; an unchanged account number in the app would
    // not show that by itself.
    EXPECT_EQ(router().count(Operations::RESET_LEAGUE.name), 0);

    const LeaguePtr linked = slotOf(LeagueProvider::MY_FANTASY_LEAGUE);
    tap(rowOf(*linked) + "/reenter");
    EXPECT_TRUE(text("alertBox/message").endsWith("You currently have 3 re-enters remaining."));
    tap("alertBox/yes");
    waitFor("providerSelection");
    EXPECT_EQ(linked->accountNum, "");
}

TEST_F(AccountJourney, AQuestionCountsTheReentersLeftAndASlotWithNoneLeftKeepsItsLeague) {
    signIn();
    local::Database& database = server().database();
    // Prepares both edges of the count: one slot with a single re-enter left and one with none.
    for (const auto& [provider, left] : {std::pair{LeagueProvider::MY_FANTASY_LEAGUE, 1}, {LeagueProvider::CBS, 0}}) {
        const LeaguePtr slot = slotOf(provider);
        // The reset is used for setting the count, and the slot's league is then put back from the
        // values that the app still holds. In the other order the reset would take the league away
        // again.
        database.resetLeague(slot->leagueId, left);
        database.setLeague(slot->leagueId, slot->name, slot->provider, slot->accountNum);
    }
    // The counts were changed behind the app's back. Signing in again makes it take the slots from
    // the server with their new numbers.
    chooseFromMenu("lblLogoff");
    signIn();
    // Returns a copy, because the list it searches ends with the call. The slot has to be among
    // the account's leagues, as the result of the search is dereferenced unchecked.
    const auto heldAtServer = [&](const LeaguePtr& slot) {
        const std::vector<League> held = database.leaguesOf(AccountProfile::accountNum());
        return *std::ranges::find(held, slot->leagueId, &League::leagueId);
    };

    const LeaguePtr lastOne = slotOf(LeagueProvider::MY_FANTASY_LEAGUE);
    tap(rowOf(*lastOne) + "/reenter");
    // With one left the word is singular, "1 re-enter", where the count of three reads "3
    // re-enters".
    EXPECT_TRUE(text("alertBox/message").endsWith("You currently have 1 re-enter remaining."))
        << qPrintable(text("alertBox/message"));
    tap("alertBox/yes");
    waitFor("providerSelection");
    EXPECT_EQ(heldAtServer(lastOne).accountNum, "");
    // The confirmed reset used the last one: 1 - 1 = 0.
    EXPECT_EQ(heldAtServer(lastOne).deletesAllowed, 0);
    tap("providerSelection/closeButton");
    waitUntilGone("providerSelection");

    const LeaguePtr usedUp = slotOf(LeagueProvider::CBS);
    // The slot's name has the form league:team, and the message names only the part before the
    // first colon.
    const QString leagueName = usedUp->name.section(':', 0, 0);
    tap(rowOf(*usedUp) + "/reenter");
    EXPECT_EQ(text("alertBox/message"), "This slot has used its three re-enters, so it keeps " + leagueName +
                                            ". To link another league, add one.");
    EXPECT_FALSE(isShown("alertBox/yes"));
    picture("reenters-used-up");
    tap("alertBox/ok");
    // The one request is that of the first slot. The used-up slot was refused in the app, without
    // asking the server.
    EXPECT_EQ(router().count(Operations::RESET_LEAGUE.name), 1);

    // Nor does the server empty it for an app that counts otherwise.
    usedUp->deletesAllowed = 1;
    // With the app's count raised to 1 the question appears again and the request goes out, so the
    // refusal now has to come from the server. Both sides must still hold the league afterwards.
    tap(rowOf(*usedUp) + "/reenter");
    tap("alertBox/yes");
    waitForText("The slot could not be emptied.");
    EXPECT_NE(heldAtServer(usedUp).accountNum, "");
    EXPECT_NE(usedUp->accountNum, "");
}

TEST_F(AccountJourney, ARegistrationWhoseAnswerIsLostEndsSignedInAndNotInRed) {
    // The first attempt creates the account and its answer is lost; a server that does not know the repeat for what it
    // is calls the address taken.
    router().script({.fault = local::Fault::HangUp, .matching = Operations::REGISTER.name});
    // Scripted second, so it meets the repeat: the first attempt is cut off by the hang-up, and
    // the app's own retry gets "username taken". The app has to tell that from a real clash and
    // sign in with the account it made.
    router().script({.fault = local::Fault::Replace,
                     .matching = Operations::REGISTER.name,
                     .answer = local::ApplicationServer::answerWith({ServerStatus::USERNAME_TAKEN})});
    tap("signIn");
    tap("newAccount");
    registerIn("registrationForm");
    waitFor("myLeagues");
    EXPECT_FALSE(shows("already in use"));
    EXPECT_EQ(AccountProfile::userID(), NEW_EMAIL);
    // A new account starts with one slot, so a count of one also shows that the repeat added
    // nothing.
    EXPECT_EQ(server().database().leaguesOf(AccountProfile::accountNum()).size(), 1U);
}

TEST_F(AccountJourney, TheUserAndAnOverrideAreStillThereAfterARestart) {
    submitSignIn(server().options().email, "not the one");
    waitForText("The password you entered is incorrect. Please retry.");
    // The rejected password ends in "one", so finding that in the displayed text would mean that
    // the field shows its characters.
    EXPECT_FALSE(property("loginForm/password", "displayText").toString().contains("one"));
    signIn();

    tapSlot(LeagueProvider::MY_FANTASY_LEAGUE);
    // Read before the taps, as the value that came from the site. Two steps down from 6, for
    // example, must come back as 4 after the restart.
    const int sitesOwn = property("numPlayoffTeams", "value").toInt();
    tap("numPlayoffTeams.down");
    tap("numPlayoffTeams.down");
    EXPECT_EQ(text("lblMsg"), "Changes saved in current session.");
    closeSetupPopup();
    expectLoadedOn(PageNumber::Home);
    // The restart must not come before the override has reached the server, or there would be
    // nothing to restore.
    waitUntil("the save",
              [&] { return server().database().leagueSetup(AccountProfile::selectedLeague()->leagueId).has_value(); });

    restart();
    EXPECT_EQ(text("loginForm/email"), server().options().email);
    signIn();
    tapSlot(LeagueProvider::MY_FANTASY_LEAGUE);
    expectLoadedOn(PageNumber::Home);
    // The league is loaded from the site again, which still reports the original number; the saved
    // override has to win over it.
    EXPECT_EQ(league().numPlayoffTeams(), sitesOwn - 2);
}

TEST_F(AccountJourney, LinkLeagueStaysUnderTheFingerWhenItsMessageGoes) {
    signIn();
    tap("addLeague");
    tap("btn" + LeagueProvider::MY_FANTASY_LEAGUE);
    type("leagueForm/leagueId", Mfl::SEASON_LEAGUE_ID);
    tap("leagueForm/submit");
    waitFor("leagueForm/choice");
    EXPECT_EQ(text("leagueForm/msg"), "Please select your team.");
    // It asks for the next step, as the CBS form does: only going on without a team is refused.
    EXPECT_FALSE(property("leagueForm/msg", "isError").toBool());
    // Taken while the message is still on show. Choosing a team removes the message, and a layout
    // that closed the gap would move the button.
    const QPoint aimedAt = restingCenter("leagueForm/submit");

    pick("leagueForm/choice", server().site<Mfl>().league().teams[1].name);
    EXPECT_FALSE(shows("Please select your team."));
    EXPECT_EQ(restingCenter("leagueForm/submit"), aimedAt);
    // Taps the remembered point, not the element's path, because a tap by path would find the
    // button even if it had moved.
    tapAt(aimedAt);
    waitFor("setupPopup");
}

TEST_F(AccountJourney, AGuestLinksALeagueAndTakesItIntoANewAccount) {
    const QString team = linkGuestLeague();
    // The page behind is dimmed for the offer of an account, and the opacity has to be back at 1
    // once the popup has gone.
    EXPECT_LT(homeView().opacity(), 1);
    waitFor("registrationPopup");

    registerIn("registrationPopup");
    waitUntilGone("registrationPopup");
    EXPECT_EQ(homeView().opacity(), 1);
    EXPECT_EQ(homeView().getCurrentPage(), PageNumber::TeamRating);
    // What the guest set up goes with the league, and later saves are not held back.
    const int slot = AccountProfile::getLeague(0)->leagueId;
    waitUntil("the set-up in the new slot", [&] { return server().database().leagueSetup(slot).has_value(); });

    // The restart drops what the app holds in memory, so the league and the team found afterwards
    // come from the new account.
    restart();
    submitSignIn(NEW_EMAIL, NEW_PASSWORD);
    waitFor("myLeagues");
    const LeaguePtr first = AccountProfile::getLeague(0);
    EXPECT_EQ(first->provider, LeagueProvider::MY_FANTASY_LEAGUE);
    tap(rowOf(*first));
    waitForLeague();
    expectLoadedOn(PageNumber::TeamRating);
    EXPECT_EQ(league().getTeam(league().myTeamID())->name, team);
}

TEST_F(AccountJourney, CancelAfterAFailedMoveLeavesAGuestWhoCanTryAgain) {
    linkGuestLeague();
    // Only the step that moves the guest's league is refused. The registration before it succeeds,
    // which leaves an account without the league, the state that the second attempt has to cope
    // with.
    router().script({.fault = local::Fault::Replace,
                     .matching = Operations::UPDATE_SUBSCRIPTION_TYPE.name,
                     .answer = local::ApplicationServer::answerWith({"ERROR_BUSY"})});
    registerIn("registrationPopup");
    // A counted request shows that the move was asked for, not that its answer was handled. The
    // next wait, for an enabled cancel button, covers that.
    waitUntil("the move to fail", [this] { return router().count(Operations::UPDATE_SUBSCRIPTION_TYPE.name) > 0; });
    waitUntil("the popup to be free", [this] { return isEnabled("registrationPopup/cancel"); });
    tap("registrationPopup/cancel");
    EXPECT_FALSE(AccountProfile::isSignedIn());
    EXPECT_TRUE(AccountProfile::isGuestUser());
    // The guest's league has to stay selected, as it is what the second registration takes along.
    EXPECT_EQ(AccountProfile::selectedLeague(), AccountProfile::guestLeague());

    // The account is there already; the same address and password take the league into it.
    Global::utility().restartSeasonCalculator();
    waitForLeague();
    registerIn("registrationPopup");
    waitUntilGone("registrationPopup");
    EXPECT_FALSE(AccountProfile::isGuestUser());
    EXPECT_EQ(AccountProfile::getLeague(0)->provider, LeagueProvider::MY_FANTASY_LEAGUE);
}

TEST_F(AccountJourney, ASignInThatFailsWithoutARefusalKeepsItsLastMessage) {
    // The fault stays in force for every repeat, so the app runs through its retries and ends
    // without a yes or no from the site.
    router().script({.fault = local::Fault::HangUp, .matching = "/login", .times = local::Script::ALWAYS});
    tap("guestMyFantasyLeague");
    type("credentialsForm/userName", Mfl::USER);
    type("credentialsForm/password", Mfl::PASSWORD);
    tap("credentialsForm/submit");
    waitFor("errorDialog");
    waitUntil("the form to take the failure", [&] { return isEnabled("credentialsForm/submit"); });
    // The text stops before the number of the attempt, so the check does not depend on how many
    // retries the app makes.
    EXPECT_TRUE(shows("Authentication timed out. Retrying, attempt "));
}

TEST_F(AccountJourney, WhileASetUpPopupWaitsForTheUserTheStripMakesNoEstimate) {
    signIn();
    tapSlot(LeagueProvider::MY_FANTASY_LEAGUE);
    waitFor("setupPopup");
    // The run goes on reporting while it waits; give it the time for a few reports after the import.
    QDeadlineTimer reports(500);
    // While the import is incomplete, each poll moves the deadline to 500 ms ahead, so the wait
    // ends about half a second after the import, however long that took.
    waitUntil("the projections", [&] {
        if (!ImportStatProjections::instance().loadCompleted())
            reports.setRemainingTime(500);
        return reports.hasExpired();
    });
    EXPECT_TRUE(isShown("setupPopup"));
    // The time until the user closes the popup cannot be estimated, so the label has to be empty,
    // not frozen at an old figure.
    EXPECT_EQ(text("hgProgress/lblTimeRemaining"), "");
    closeSetupPopup();
    expectLoadedOn(PageNumber::Home);
}

TEST_F(AccountJourney, TheStripSaysThatTheLoadIsAlmostDoneOnlyNearItsEnd) {
    signIn();
    tapSlot(LeagueProvider::MY_FANTASY_LEAGUE);
    // Gathers the percentages at which the text came too early, so that a failure prints where in
    // the load it happened.
    QStringList early;
    // Up to the popup any sight of the text counts as early, whatever the fraction, since the load
    // still has to wait for the user.
    waitUntil("the set-up popup", [&] {
        if (isShown("hgProgress") && text("hgProgress/lblTimeRemaining") == "Loading is almost done")
            early << text("hgProgress/lblPercent");
        return isShown("setupPopup");
    });
    closeSetupPopup();
    waitUntil("the load to end", [&] {
        // After the popup the limit is a fraction of 0.9: the text at 0.85 is recorded, at 0.95 it
        // is accepted.
        const bool isEarly = homeView().hgProgress()->property("fraction").toDouble() < 0.9;
        if (isShown("hgProgress") && isEarly && text("hgProgress/lblTimeRemaining") == "Loading is almost done")
            early << text("hgProgress/lblPercent");
        return !StartUp::runningCalculations();
    });
    EXPECT_EQ(early, QStringList());
}

TEST_F(AccountJourney, LoggingOffEndsALoadThatWaitsForTheSite) {
    signIn();
    // The request is never answered, which holds the load at a known point for the logoff to
    // interrupt.
    router().script({.fault = local::Fault::Silence, .matching = "TYPE=rosters"});
    tapSlot(LeagueProvider::MY_FANTASY_LEAGUE);
    waitUntil("the request for the rosters", [&] { return router().count("TYPE=rosters") > 0; });
    logOffAndExpectSilence();
}

TEST_F(AccountJourney, WhileALeagueLoadsTheSlotsAndTheAddsLookItAndSayWhy) {
    signIn();
    router().script({.fault = local::Fault::Silence, .matching = "TYPE=rosters"});
    const LeaguePtr loading = tapSlot(LeagueProvider::MY_FANTASY_LEAGUE);
    waitUntil("the request for the rosters", [&] { return router().count("TYPE=rosters") > 0; });
    chooseFromMenu("lblMyAccount");
    waitFor("myLeagues");
    // Covers both adds, the row of another slot and the bin of the loading one. The paths are
    // built once and used again after signing in, so they have to name the same rows then.
    const QString controls[] = {"addLeague", "addTradeEvaluationLeague", rowOf(*slotOf(LeagueProvider::CBS)),
                                rowOf(*loading) + "/reenter"};
    for (const QString& control : controls)
        EXPECT_FALSE(isEnabled(control)) << qPrintable(control);
    EXPECT_EQ(text("busyNote"),
              "A league is loading. The slots and the add buttons take taps again once it has loaded.");
    picture("slots-during-a-load");

    chooseFromMenu("lblLogoff");
    // The rosters were never answered, so it is the logoff that must free the controls, not the
    // end of the load.
    signIn();
    for (const QString& control : controls)
        EXPECT_TRUE(isEnabled(control)) << qPrintable(control);
    EXPECT_FALSE(isShown("busyNote"));
}

TEST_F(AccountJourney, WhileTheServerEmptiesASlotTheSlotsLookItAndSayWhy) {
    signIn();
    // The delay leaves the slots busy long enough for the checks and the picture below, and still
    // lets the reset succeed afterwards.
    router().script(
        {.fault = local::Fault::Delay, .matching = Operations::RESET_LEAGUE.name, .delay = std::chrono::seconds(3)});
    const LeaguePtr emptied = slotOf(LeagueProvider::MY_FANTASY_LEAGUE);
    tap(rowOf(*emptied) + "/reenter");
    tap("alertBox/yes");
    waitUntilGone("alertBox");
    // Not const, because the last entry is exchanged once the emptied slot has lost its bin.
    QString controls[] = {"addLeague", "addTradeEvaluationLeague", rowOf(*slotOf(LeagueProvider::CBS)),
                          rowOf(*emptied) + "/reenter"};
    for (const QString& control : controls)
        EXPECT_FALSE(isEnabled(control)) << qPrintable(control);
    EXPECT_EQ(text("busyNote"),
              "The server is changing a slot. The slots and the add buttons take taps again once it has answered.");
    picture("slots-during-a-change");

    // Once it has answered, the emptied slot asks for its site, and the others take taps again.
    waitFor("providerSelection");
    EXPECT_FALSE(isShown("busyNote"));
    tap("providerSelection/closeButton");
    waitUntilGone("providerSelection");
    // Its bin has gone with its site.
    controls[3] = rowOf(*emptied);
    for (const QString& control : controls)
        EXPECT_TRUE(isEnabled(control)) << qPrintable(control);
}

TEST_F(AccountJourney, ALinkThatTheServerRefusesLeavesTheSlotToBeLinkedAgain) {
    signIn();
    // Matches every attempt to set the league until the scripts are cleared, so the app's retries
    // fail as well and the error is final.
    router().script(
        {.fault = local::Fault::HangUp, .matching = Operations::SET_LEAGUE.name, .times = local::Script::ALWAYS});
    const auto linkTeam = [&] {
        type("leagueForm/leagueId", Mfl::SEASON_LEAGUE_ID);
        tap("leagueForm/submit");
        pick("leagueForm/choice", server().site<Mfl>().league().teams[1].name);
        tap("leagueForm/submit");
    };
    tap("addLeague");
    tap("btn" + LeagueProvider::MY_FANTASY_LEAGUE);
    linkTeam();
    waitForText("QRW-Error: SRVR-016");
    // Kept for the whole test: the same slot is checked as unlinked after the refusal and as
    // linked after the second try.
    const LeaguePtr slot = AccountProfile::selectedLeague();
    const QString action = text("errorDialog/errorMessageAction");
    EXPECT_TRUE(action.contains("Tap to finish linking")) << action.toStdString();
    picture("link-refused");
    tap("errorDialog/continueBtn");

    // The row reads as it did before, and nothing loads a league that the server does not hold.
    waitUntilGone("errorDialog");
    EXPECT_EQ(slot->name, "");
    EXPECT_EQ(slot->accountNum, "");
    EXPECT_THAT(texts(rowOf(*slot)), Contains(QString("MyFantasyLeague league")));
    EXPECT_THAT(texts(rowOf(*slot)), Contains(QString("Tap to finish linking · Team rating")));
    EXPECT_FALSE(StartUp::runningCalculations() || isShown("setupPopup"));
    // Retrieving a league's set-up is part of loading it, so no such request means that no load
    // began for the refused link.
    EXPECT_EQ(router().count(Operations::RETRIEVE_LEAGUE_SETUP.name), 0);
    scrollTo(rowOf(*slot));
    picture("link-refused-row");

    // The tap that the message advises links it, once the server takes it.
    router().clearScripts();
    tap(rowOf(*slot));
    linkTeam();
    closeSetupPopup();
    expectLoadedOn(PageNumber::TeamRating);
    const std::vector<League> held = server().database().leaguesOf(AccountProfile::accountNum());
    // The app and the server must agree on the name. The next check rules out that they agree only
    // because both are empty.
    EXPECT_EQ(std::ranges::find(held, slot->leagueId, &League::leagueId)->name, slot->name);
    EXPECT_NE(slot->name, "");
}

TEST_F(AccountJourney, LoggingOffRemovesTheSetUpPopupWithoutSaving) {
    signIn();
    tapSlot(LeagueProvider::MY_FANTASY_LEAGUE);
    // Leaves a change that could be saved; without it, finding no set-up at the server would say
    // little about the logoff.
    tap("numPlayoffTeams.down");
    logOffAndExpectSilence();
}

TEST_F(AccountJourney, ASetUpFileKeepsItsApostrophesAndABadOneChangesNothing) {
    signIn();
    tapSlot(LeagueProvider::MY_FANTASY_LEAGUE);
    waitFor("setupPopup");
    const auto firstTeam = [] { return league().getTeam(0)->name; };

    // A set-up file is only ever made by the app, so the first one is the app's own, with one name changed.
    const QString sitesName = firstTeam();
    LC_Status::instance().setStatus(LC_OBJECT_INDEXES::TEAMS_GENERAL, LC_Status::SAVED);
    // Saves through the app's own dialog and returns the JSON inside, as the file on disk is
    // compressed with zlib.
    const auto saveAs = [&](const QString& name) {
        tap("btnSaveOnLocal");
        type("fileChooser/fileName", name);
        tap("fileChooser/accept");
        return *zlibUncompress(readFile(Device::instance().documentsFolder() + '/' + name).value());
    };
    // The apostrophes are doubled in the file and read back as single ones: O''Neil''s Own becomes
    // O'Neil's Own. The edited text has to be compressed again, because the app loads only
    // deflated files.
    loadSetupFile("given.JSON", zlibCompress(saveAs("own.JSON").replace(sitesName.toUtf8(), "O''Neil''s Own")));
    EXPECT_EQ(text("lblMsg"), "Navigate to the Home page to get the restored settings.");
    EXPECT_EQ(firstTeam(), "O'Neil's Own");

    // Now the app itself writes the name with its apostrophes. Loading own.JSON in between brings
    // the site's name back, so that loading again.JSON has something to change.
    saveAs("again.JSON");
    loadSetupFile("own.JSON");
    EXPECT_EQ(firstTeam(), sitesName);
    loadSetupFile("again.JSON");
    EXPECT_EQ(firstTeam(), "O'Neil's Own");

    const QString before = league().Export();
    // The first content fails at decompression. The second decompresses but is broken JSON after a
    // valid setting, so a loader that applied values while reading would already have changed the
    // number of playoff teams.
    for (const QByteArray& content : {QByteArray("not deflated"), zlibCompress("{\"numPlayoffTeams\": 2, oops")}) {
        loadSetupFile("bad.JSON", content);
        waitFor("errorDialog");
        EXPECT_EQ(Msg::instance().msgID(), "SYNC-002");
        tap("errorDialog/continueBtn");
        // Compares the whole export, not one field, so that a partly applied file shows wherever
        // it left its mark.
        EXPECT_EQ(league().Export(), before);
    }
}

TEST_F(AccountJourney, AnAddThatTheServerRefusesSaysWhatFailedAndWhatToDoAboutIt) {
    signIn();
    router().script(
        {.fault = local::Fault::HangUp, .matching = Operations::ADD_NEW_LEAGUE.name, .times = local::Script::ALWAYS});
    tap("addLeague");
    waitForText("QRW-Error: SRVR-015");
    picture("add-league-refused");
    // The values sit in a sentence of their own, and the action is about the add, not about a load.
    const QString description = text("errorDialog/errorMessageDesc");
    EXPECT_TRUE(description.startsWith("The new league slot could not be added")) << description.toStdString();
    // Requires the values in a single, unnested pair of parentheses, followed by one full stop
    // that ends the description.
    EXPECT_TRUE(description.contains(QRegularExpression(R"(The error is: Send failed \([^()]+\)\.$)")))
        << description.toStdString();
    const QString action = text("errorDialog/errorMessageAction");
    EXPECT_TRUE(action.startsWith("Please check your internet connection and add the league again."))
        << action.toStdString();
    EXPECT_FALSE(action.contains("reload")) << action.toStdString();
}

} // namespace
} // namespace tessellor
