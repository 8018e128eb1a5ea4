/*
 * Raises an error, a warning, a confirmation and a notice straight through the utility service,
 * then reaches the help form by tapping. Going back after each message clears the way for the
 * next.
 */
#include "driver/app/app_driver.h"
#include "league/services/global.h"
#include "tour/legs.h"

namespace tessellor::tour {

void messages(AppDriver& app) {
    app.signIn();
    IUtility& utility = Global::utility();

    // This is the MFLAPI-004 that main.cpp allows for this leg, so the two have to change
    // together.
    utility.reportError("MFLAPI", 4, {"https://www.example.org/2016/export?TYPE=league&L=10001"});
    app.picture("messages-error");
    app.tap("askSupport");
    app.scrollTo("privacy");
    app.picture("messages-request");
    app.back();

    utility.reportWarning("MFLAPI", 6);
    app.picture("messages-warning");
    app.back();

    // The markup in the first name lets the picture show how the popup treats HTML.
    utility.showInfo("WR", 2, {"Sam <img src=x> Day", "Lee Marsh"}, true);
    app.picture("messages-confirmation");
    app.back();

    utility.showInfo("MFLSETLINEUPAPI", 1);
    app.picture("messages-done");
    app.back();

    app.tap("btnUserInstructions");
    app.tap("submitSupportRequest");
    app.pick("requestType", "Question");
    app.picture("messages-help");
    app.tap("submitTicket");
    app.picture("messages-alert");
}

} // namespace tessellor::tour
