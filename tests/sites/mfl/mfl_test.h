#pragma once

#include "local_server/mfl/mfl_stand_in.h"
#include "sites/mfl/mfl_services.h"
#include "support/sites/site_test.h"

namespace tessellor {

/// The MyFantasyLeague client and senders, facing the site's stand-in.
class MflTest : public SiteTest {
protected:
    using SiteTest::SiteTest;

    // Has to stand before client, which refers into it, as members are initialised in order of
    // declaration.
    MflServices services;
    MyFantasyLeague& client = services.client;
    local::MflStandIn& site = localServer.site<local::MflStandIn>();
    const LeaguePtr seasonSlot = slotsOf(LeagueProvider::MY_FANTASY_LEAGUE).at(0);
    const LeaguePtr draftSlot = slotsOf(LeagueProvider::MY_FANTASY_LEAGUE).at(1);
};

} // namespace tessellor
