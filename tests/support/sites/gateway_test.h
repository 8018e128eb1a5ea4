#pragma once

#include "local_server/gateway/gateway.h"
#include "platform/json.h"
#include "support/sites/site_test.h"

namespace tessellor {

/// For a site that is reached through the gateway.
class GatewayTest : public SiteTest {
protected:
    // Passed as `times`, it keeps an answer in place for good.
    static constexpr int ALWAYS = local::Script::ALWAYS;

    void answerWith(const QByteArray& matching, const QByteArray& body, int times = 1) {
        replace(matching, local::Answer::json(body), times);
    }

    static QByteArray error(const char* text) { return writeJson(local::Gateway::error(text)); }

    local::Gateway& gatewayStandIn = localServer.site<local::Gateway>();
};

} // namespace tessellor
