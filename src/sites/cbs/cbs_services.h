#pragma once

#include "sites/cbs/authentication.h"
#include "sites/cbs/client.h"

namespace tessellor {

/// The single instances for CBS. They need the `ServerServices` and the `SiteClients`.
struct CbsServices {
    CBSSSAuthentication authentication;
    CBSSS client;
};

} // namespace tessellor
