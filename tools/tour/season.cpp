/*
 * Tours the pages used during a season, with a helper for each part. The MyFantasyLeague parts run
 * first on one open league, and the leg then switches to a CBS league for the waiver requests. The
 * helpers open their own page but rely on the league that season has loaded.
 */
#include "driver/app/app_driver.h"
#include "league/setup/enumerations.h"
#include "tour/legs.h"

namespace tessellor::tour {

namespace {

void lineup(AppDriver& app) {
    app.tap("tabs/page2");
    app.tap("starters.1.bench");
    app.picture("season-lineup");
    app.scrollTo("matchup");
    app.picture("season-lineup-chances");
}

// Expects the waivers page to be open with its search controls in reach, and returns once a best
// move is there to picture.
void searchWaivers(AppDriver& app, const QString& waiverType) {
    app.pick("waiverSystemType", waiverType);
    app.tap("btnGetRecommendations");
    app.waitFor("bestMove");
}

void waivers(AppDriver& app) {
    app.tap("tabs/page3");
    app.waitFor("btnGetRecommendations");
    app.picture("season-waivers");
    searchWaivers(app, WaiverType::MFL_WAIVER_BBID);
    app.picture("season-waivers-rounds");
    // The second search needs the type picker and the button again, so the first pane has to be
    // brought back.
    app.tap("pane.0");
    searchWaivers(app, WaiverType::MFL_WAIVER_FCFS);
    app.picture("season-waivers-immediate");
}

/// Only other sites than MyFantasyLeague have one ranked list.
void waiverRequests(AppDriver& app) {
    app.tap("tabs/page3");
    searchWaivers(app, WaiverType::CBS_WAIVER_BBID);
    app.picture("season-waivers-requests");
}

void tradeAnalysis(AppDriver& app) {
    app.tap("tabs/page4");
    app.tap("Trade analysis");
    app.tap("side.1");
    // Rows count from 0, so this waits for an eighteenth row before the first one is tapped.
    app.waitFor("tradePlayersTable.17");
    // Picks one player on side 1, then two of the user's own on side 0. That makes the trade
    // uneven, so analyzing it brings up a question that Continue has to answer before results
    // arrive.
    for (const char* control : {"tradePlayersTable.0", "side.0", "myTeamTable.4", "myTeamTable.2"})
        app.tap(control);
    app.picture("season-analysis");
    app.tap("btnAnalyzeTrade");
    app.picture("season-analysis-uneven");
    app.tap("Continue");
    app.waitFor("effect.1");
    app.picture("season-analysis-result");
}

void tradeFinder(AppDriver& app) {
    app.tap("tabs/page4");
    app.tap("Trade finder");
    app.picture("season-finder");
    app.tap("btnToStartTradeRec");
    app.tap("alertBox/ok");
    app.waitFor("recTable.0");
    // Rows can be there while the progress box still covers them, so both waits are needed before
    // the picture.
    app.waitUntilGone("progressBox");
    app.picture("season-finder-trades");
}

void tradeEvaluation(AppDriver& app) {
    app.chooseFromMenu("Evaluate a trade");
    // One player from each team keeps this trade even, so no Continue step follows.
    for (const char* control : {"team1Table.0", "side.1", "team2Table.2"})
        app.tap(control);
    app.picture("season-evaluation");
    app.tap("btnAnalyzeTrade");
    app.waitFor("resultHeader");
    app.waitUntilGone("progressBox");
    app.picture("season-evaluation-verdict");
}

} // namespace

void season(AppDriver& app) {
    app.openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    lineup(app);
    waivers(app);
    tradeAnalysis(app);
    tradeFinder(app);
    tradeEvaluation(app);

    app.chooseFromMenu("My leagues");
    app.startLeague(LeagueProvider::CBS);
    app.waitFor("setupPopup/rosterState");
    app.picture("setup-cbs");
    // The setup popup is pictured while open, then closed before the wait for the league to load.
    app.closeSetupPopup();
    app.waitForLeague();
    waiverRequests(app);
}

} // namespace tessellor::tour
