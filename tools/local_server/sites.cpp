#include "local_server/sites.h"

namespace tessellor::local {

std::vector<std::unique_ptr<SiteStandIn>> makeSites([[maybe_unused]] const SiteContext& context) {
    std::vector<std::unique_ptr<SiteStandIn>> sites;
    return sites;
}

} // namespace tessellor::local
