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

/// Empty for an answer of any other form. The sites differ in the member that holds the ID.
std::vector<FeedPlayer> readPlayerFeed(const OrderedJson& answer, std::string_view idKey);

} // namespace tessellor::gateway
