#include "local_server/sites.h"

#include "local_server/mfl/mfl_stand_in.h"

namespace tessellor::local {

std::vector<std::unique_ptr<SiteStandIn>> makeSites(const SiteContext& context) {
    std::vector<std::unique_ptr<SiteStandIn>> sites;
    sites.push_back(std::make_unique<MflStandIn>(context));
    return sites;
}

} // namespace tessellor::local
