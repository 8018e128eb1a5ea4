#pragma once

#include "local_server/gateway/gateway.h"
#include "platform/json.h"
#include "support/sites/site_test.h"

namespace tessellor {

/// For a site that is reached through the gateway.
class GatewayTest : public SiteTest {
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

    local::Gateway& gatewayStandIn = localServer.site<local::Gateway>();
};

} // namespace tessellor
