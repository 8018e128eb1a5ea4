/*
 * Adds a Yahoo league from sign-in to the setup popup; the league form can be filled in only after
 * access is agreed to.
 */
#include "driver/app/app_driver.h"
#include "tour/legs.h"

namespace tessellor::tour {

void yahoo(AppDriver& app) {
    app.signIn();
    app.tap("addLeague");
    app.tap("btnYahoo");
    app.waitFor("yahooSessionForm");
    app.picture("yahoo-session");
    app.openYahooSignIn();
    app.picture("yahoo-sign-in");
    app.agreeAtYahoo();
    // Taking the name from the server's world keeps this choice in step with the sample data.
    app.pick("leagueForm/choice", app.server().world().league().name);
    app.picture("yahoo-league-form");
    app.tap("leagueForm/submit");
    app.waitFor("setupPopup");
    app.picture("yahoo-setup");
}

} // namespace tessellor::tour
