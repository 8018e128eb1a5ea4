#pragma once

#include "local_server/gateway/cbs_stand_in.h"
#include "server/account_profile.h"
#include "simulator/free_agents.h"
#include "sites/cbs/cbs_services.h"
#include "support/sites/gateway_test.h"

namespace tessellor {

/// A signed-in user who has CBS slots but no session there yet.
class CbsTest : public GatewayTest {
protected:
    FreeAgents freeAgents;
    CbsServices services;
    CBSSS& client = services.client;
    CBSSSAuthentication& authentication = services.authentication;
    local::CbsStandIn& site = localServer.site<local::CbsStandIn>();
    LeaguePtr slot = slotsOf(LeagueProvider::CBS).front();
};

} // namespace tessellor
