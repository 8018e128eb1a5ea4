#pragma once

#include "local_server/gateway/cbs_stand_in.h"
#include "server/account_profile.h"
#include "simulator/free_agents.h"
#include "sites/cbs/cbs_site.h"
#include "support/sites/gateway_test.h"

namespace tessellor {

/// A signed-in user who has CBS slots but no session there yet.
class CbsTest : public GatewayTest {
protected:
    FreeAgents freeAgents;
    CbsSite cbsSite;
    CBSSS& client = cbsSite.client;
    CBSSSAuthentication& authentication = cbsSite.authentication;
    local::CbsStandIn& site = localServer.site<local::CbsStandIn>();
    LeaguePtr slot = slotsOf(LeagueProvider::CBS).front();
};

} // namespace tessellor
