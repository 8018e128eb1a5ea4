/*
 * Walks the running app through its account screens and takes a picture at each stop. guest()
 * links a league without an account, while account() starts signed out, signs in and then visits
 * the forms for leagues and logins. The steps depend on one another: each helper starts on the
 * screen where the one before it ended, and waits for content that takes time before its picture
 * is taken.
 */
#include "driver/app/app_driver.h"
#include "league/setup/enumerations.h"
#include "local_server/gateway/cbs_stand_in.h"
#include "local_server/mfl/mfl_stand_in.h"
#include "tour/legs.h"

namespace tessellor::tour {

namespace {

using Mfl = local::MflStandIn;

// Needs the league form to be open, and returns once the choice of teams is there. Picking a team
// is left to the caller.
void findTheSampleLeague(AppDriver& app) {
    app.type("leagueForm/leagueId", Mfl::SEASON_LEAGUE_ID);
    app.tap("leagueForm/submit");
    app.waitFor("leagueForm/choice");
}

void signedOut(AppDriver& app) {
    app.picture("account-guest");
    app.tap("signIn");
    app.tap("newAccount");
    app.picture("account-registration");
    app.tap("registrationForm/cancel");
    // The address is the server's own account, so it is the password that gets refused. The
    // sign-in form stays open for signIn() in account().
    app.submitSignIn(app.server().options().email, "a wrong one");
    app.waitForText("incorrect");
    app.picture("account-sign-in");
}

void linkALeague(AppDriver& app) {
    app.tap("addLeague");
    app.waitFor("providerSelection");
    app.picture("account-sites");
    app.tap("btnManual");
    app.waitFor("alertBox");
    app.picture("account-manual-notice");
    app.tap("alertBox/ok");
    app.picture("account-manual");
    app.tap("manualForm/cancel");

    app.tap("btnLogins");
    app.picture("account-logins");
    app.tap("panelMyFantasyLeague/change");
    app.type("credentialsForm/password", "a wrong one");
    app.tap("credentialsForm/submit");
    app.waitFor("lblMessage");
    app.picture("account-credentials");
    // Once out of the credentials form and once out of the list of logins, to reach "addLeague"
    // again.
    app.back();
    app.back();

    app.tap("addLeague");
    app.tap("btnMyFantasyLeague");
    findTheSampleLeague(app);
    app.picture("account-league-form");
    app.pick("leagueForm/choice", app.server().site<Mfl>().league().teams.front().name);
    app.picture("account-league-form-picked");
    // Leaves without submitting, so the picked team is not linked; guest() shows the full course.
    app.back();
}

// The first form offers its choice without any ID, while the second needs one typed and submitted.
// Both are left without a pick.
void gatewayForms(AppDriver& app) {
    app.tap("addLeague");
    app.tap("btnESPNSS");
    app.waitFor("leagueForm/choice");
    app.picture("account-espn");
    app.back();

    app.tap("addLeague");
    app.tap("btnCBS");
    app.type("leagueForm/leagueId", local::CbsStandIn::SEASON_LEAGUE_ID);
    app.tap("leagueForm/submit");
    app.waitFor("leagueForm/choice");
    app.picture("account-cbs");
    app.back();
}

void setUpPopups(AppDriver& app) {
    app.tapSlot(LeagueProvider::MY_FANTASY_LEAGUE);
    app.waitFor("setupPopup");
    app.picture("setup-site");
    app.pick("setupPopup/leagueType", "Keeper");
    app.picture("setup-keeper");
    // Undoes the choice made for the picture, so that the league goes on as a redraft league.
    app.pick("setupPopup/leagueType", "Redraft");
    app.waitForLeague();

    app.tapSlot(LeagueProvider::MANUAL);
    app.waitFor("setupPopup");
    app.picture("setup-league");
}

} // namespace

// Needs the start screen of an app that nobody has signed in to.
void guest(AppDriver& app) {
    app.tap("guestMyFantasyLeague");
    app.type("credentialsForm/userName", Mfl::USER);
    app.type("credentialsForm/password", Mfl::PASSWORD);
    app.tap("credentialsForm/submit");
    findTheSampleLeague(app);
    app.pick("leagueForm/choice", app.server().site<Mfl>().league().teams.front().name);
    app.tap("leagueForm/submit");
    app.waitFor("setupPopup");
    app.picture("guest-setup");
    // The popup has to go before the league can be waited for; the registration is pictured after
    // that.
    app.closeSetupPopup();
    app.waitForLeague();
    app.picture("guest-registration");
}

void account(AppDriver& app) {
    signedOut(app);
    app.signIn();
    app.picture("account-leagues");
    // The signed-in account must already have a league in this provider's slot, since the result
    // of slotOf() is used unchecked.
    app.tap(AppDriver::rowOf(*AppDriver::slotOf(LeagueProvider::MY_FANTASY_LEAGUE)) + "/reenter");
    app.picture("account-reenter");
    // Declines, so that the league stays as it is for setUpPopups().
    app.tap("alertBox/no");
    linkALeague(app);
    gatewayForms(app);
    setUpPopups(app);
}

} // namespace tessellor::tour
