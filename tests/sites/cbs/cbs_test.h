#pragma once

#include "local_server/gateway/cbs_stand_in.h"
#include "platform/json.h"
#include "server/account_profile.h"
#include "simulator/free_agents.h"
#include "sites/cbs/cbs_site.h"
#include "support/sites/site_test.h"

namespace tessellor {

/// A signed-in user who has CBS slots but no session there yet.
class CbsTest : public SiteTest {
protected:
    static constexpr int ALWAYS = local::Script::ALWAYS;

    void answerWith(const QByteArray& matching, const QByteArray& body, int times = 1) {
        platform.router.script({.fault = local::Fault::Replace,
                                .matching = matching,
                                .times = times,
                                .answer = local::Answer::json(body)});
    }

    static QByteArray error(const char* text) { return writeJson(local::Gateway::error(text)); }
    int sent(const QByteArray& matching) const { return platform.router.count(matching); }

    void forget() {
        utility.forget();
        platform.router.clearScripts();
        platform.router.clearRequests();
    }

    FreeAgents freeAgents;
    CbsSite cbsSite;
    CBSSS& client = cbsSite.client;
    CBSSSAuthentication& authentication = cbsSite.authentication;
    local::CbsStandIn& site = localServer.site<local::CbsStandIn>();
    local::Gateway& gatewayStandIn = localServer.site<local::Gateway>();
    LeaguePtr slot = slotsOf(LeagueProvider::CBS).front();
};

} // namespace tessellor
