/*
 * Drafts in a sample league, first following the local server's draft to the user's own pick, then
 * entering picks by hand. Steps act on the page and picks left by those before them, so their
 * order matters.
 */
#include "driver/app/app_driver.h"
#include "driver/app/live_draft.h"
#include "local_server/mfl/mfl_stand_in.h"
#include "tour/legs.h"

namespace tessellor::tour {

void draft(AppDriver& app) {
    app.openLeague(LeagueProvider::MY_FANTASY_LEAGUE, 1);
    app.tap("warningDialog/continueBtn");
    app.picture("draft-my-team");
    app.tap("view.0");
    app.picture("draft-my-team-standings");
    app.tap("view.1");
    followDraftToOwnPick(app, app.server().site<local::MflStandIn>().draft());
    app.picture("draft-best-picks");
    app.tap("tabs/Board");
    app.picture("draft-board");

    app.tap("tabs/Manual");
    // Manual entry has to be confirmed before its chart can be awaited.
    app.tap("alertBox/yes");
    app.waitFor("columnChart.0");
    app.picture("draft-manual");
    app.tap("myTeamPlayers.0.draft");
    app.waitForPage(PageNumber::DraftBoard);
    // Drafting a player leads to the board, so the manual tab has to be opened again.
    app.tap("tabs/Manual");
    app.pick("position", "RB");
    app.tap("posGrid.0.draft");
    app.picture("draft-available");

    app.tap("tabs/Board");
    app.picture("draft-board-manual");
    app.tap("Team Mode");
    app.waitFor("teams");
    app.picture("draft-board-team");
}

} // namespace tessellor::tour
