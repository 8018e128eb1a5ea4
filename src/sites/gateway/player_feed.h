#pragma once

#include "platform/json_fwd.h"

#include <QString>

#include <string_view>
#include <vector>

namespace tessellor::gateway {

/// A player as the gateway lists him, in his site's own spelling.
struct FeedPlayer {
    QString id;
    QString name;
    QString position;
    QString team;
};

/// Empty for an answer of any other form. The sites differ in the members that hold the ID and the team's code.
std::vector<FeedPlayer> readPlayerFeed(const OrderedJson& answer, std::string_view idKey,
                                       std::string_view teamKey = "team");

} // namespace tessellor::gateway
