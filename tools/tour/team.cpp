#include "driver/app/app_driver.h"
#include "tour/legs.h"

namespace tessellor::tour {

void team(AppDriver& app) {
    app.openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    app.picture("team-home");
    app.tap("Rosters");
    app.scrollTo("roster.9");
    app.picture("team-roster");
}

} // namespace tessellor::tour
