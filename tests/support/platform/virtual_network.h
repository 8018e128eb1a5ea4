#pragma once

#include "local_server/stand_in/router.h"

namespace tessellor {

/// Carries every request, whatever its host, to a router, under the scheduler's time. The host arrives as the Host
/// header.
class VirtualNetwork final : public HttpTransport {
public:
    /// Each way.
    static constexpr Millis LATENCY{5};

    explicit VirtualNetwork(local::Router& router) : _router(router) {}

    Exchange send(const HttpRequest& request, HttpHandler handler) override;

private:
    local::Router& _router;
};

} // namespace tessellor
