/*
 * Looks at one team in the open league, from its home page and roster to its rating, and ends with
 * the waiver and trade analyses started from there.
 */
#include "driver/app/app_driver.h"
#include "tour/legs.h"

namespace tessellor::tour {

void team(AppDriver& app) {
    app.openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    app.picture("team-home");
    app.tap("Rosters");
    app.scrollTo("roster.9");
    app.picture("team-roster");

    app.chooseFromMenu("lblScorvin");
    app.tap("grade.0.toggle");
    app.picture("team-rating");
    app.tap("waiverAnalysis/start");
    app.tap("tradeAnalysis/start");
    app.waitFor("tradeAnalysis/result");
    // The result has to exist before it can be scrolled into view.
    app.scrollTo("tradeAnalysis/result");
    app.picture("team-analyses");
}

} // namespace tessellor::tour
