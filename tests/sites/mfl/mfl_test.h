#pragma once

#include "local_server/mfl/mfl_stand_in.h"
#include "sites/mfl/mfl_services.h"
#include "support/sites/site_test.h"

namespace tessellor {

/// The MyFantasyLeague client and senders, facing the site's stand-in.
class MflTest : public SiteTest {
protected:
    using SiteTest::SiteTest;

    /// The coming requests that hold `matching` go wrong.
    void spoil(const QByteArray& matching, local::Fault fault, int times = local::Script::ALWAYS) {
        platform.router.script({.fault = fault, .matching = matching, .times = times});
    }
    void answer(const QByteArray& matching, const QByteArray& xml, int times = local::Script::ALWAYS) {
        platform.router.script(
            {.fault = local::Fault::Replace, .matching = matching, .times = times, .answer = local::Answer::xml(xml)});
    }
    int count(const QByteArray& matching) const { return platform.router.count(matching); }
    /// Forgets the faults, the requests and the messages so far.
    void startAfresh() {
        platform.router.clearScripts();
        platform.router.clearRequests();
        utility.forget();
    }

    MflServices services;
    MyFantasyLeague& client = services.client;
    local::MflStandIn& site = localServer.site<local::MflStandIn>();
    const LeaguePtr seasonSlot = slotsOf(LeagueProvider::MY_FANTASY_LEAGUE).at(0);
    const LeaguePtr draftSlot = slotsOf(LeagueProvider::MY_FANTASY_LEAGUE).at(1);
};

} // namespace tessellor
