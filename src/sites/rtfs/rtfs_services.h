#pragma once

#include "sites/rtfs/client.h"
#include "sites/rtfs/set_lineup.h"

namespace tessellor {

/// The single instances for RealTimeFantasySports. They need the `SiteClients`.
struct RtfsServices {
    RealTimeFantasySports client;
    RealTimeFantasySportsSetLineup lineupSender;
};

} // namespace tessellor
