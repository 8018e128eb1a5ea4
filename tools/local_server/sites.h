#pragma once

#include "local_server/site_stand_in.h"

#include <memory>
#include <vector>

namespace tessellor::local {

/// The league sites of a local server, in the order of their slots in the sample account.
std::vector<std::unique_ptr<SiteStandIn>> makeSites(const SiteContext& context);

} // namespace tessellor::local
