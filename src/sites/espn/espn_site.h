#pragma once

#include "sites/espn/authentication.h"
#include "sites/espn/client.h"

namespace tessellor {

/// Owns all that we have for ESPN. It needs the account and `SiteClients`.
struct EspnSite {
    espnAuthenitication authentication;
    ESPN client;
};

} // namespace tessellor
