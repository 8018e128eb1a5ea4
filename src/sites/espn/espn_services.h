#pragma once

#include "sites/espn/authentication.h"
#include "sites/espn/client.h"

namespace tessellor {

/// The single instances for ESPN. They need the `ServerServices` and the `SiteClients`.
struct EspnServices {
    espnAuthenitication authentication;
    ESPN client;
};

} // namespace tessellor
