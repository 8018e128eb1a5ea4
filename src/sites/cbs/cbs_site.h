#pragma once

#include "sites/cbs/authentication.h"
#include "sites/cbs/client.h"

namespace tessellor {

/// Owns all that we have for CBS. It needs the account and `SiteClients`.
struct CbsSite {
    CBSSSAuthentication authentication;
    CBSSS client;
};

} // namespace tessellor
