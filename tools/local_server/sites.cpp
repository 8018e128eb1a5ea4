#include "local_server/sites.h"

#include "local_server/gateway/cbs_stand_in.h"
#include "local_server/gateway/espn_stand_in.h"
#include "local_server/gateway/gateway.h"
#include "local_server/mfl/mfl_stand_in.h"
#include "local_server/rtfs/rtfs_stand_in.h"
#include "local_server/yahoo/yahoo_stand_in.h"

namespace tessellor::local {

std::vector<std::unique_ptr<SiteStandIn>> makeSites(const SiteContext& context) {
    std::vector<std::unique_ptr<SiteStandIn>> sites;
    sites.push_back(std::make_unique<MflStandIn>(context));
    // The reference stays valid while the vector grows, because that moves the owning pointers and
    // not the Gateway itself. The cast is needed since the vector knows its elements only as
    // SiteStandIn.
    auto& gateway = static_cast<Gateway&>(*sites.emplace_back(std::make_unique<Gateway>(context)));
    sites.push_back(std::make_unique<CbsStandIn>(context, gateway));
    sites.push_back(std::make_unique<EspnStandIn>(context, gateway));
    sites.push_back(std::make_unique<YahooStandIn>(context, gateway));
    sites.push_back(std::make_unique<RtfsStandIn>(context));
    return sites;
}

} // namespace tessellor::local
