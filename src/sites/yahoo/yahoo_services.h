#pragma once

#include "sites/yahoo/authentication.h"
#include "sites/yahoo/client.h"

namespace tessellor {

/// The single instances for Yahoo. They need the `ServerServices` and the `SiteClients`.
struct YahooServices {
    YahooAPIAuthentication authentication;
    YahooAPI client;
};

} // namespace tessellor
