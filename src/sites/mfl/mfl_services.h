#pragma once

#include "sites/mfl/authentication.h"
#include "sites/mfl/client.h"
#include "sites/mfl/senders.h"

namespace tessellor {

/// The single instances for MyFantasyLeague. They need the `ServerServices` and the `SiteClients`.
struct MflServices {
    MyFantasyLeague client;
    MyFantasyLeagueAuthentication authentication;
    MyFantasyLeagueSetLineup lineupSender;
    MyFantasyLeagueSetWaiver waiverSender;
    MyFantasyLeagueSendTrade tradeSender;
};

} // namespace tessellor
