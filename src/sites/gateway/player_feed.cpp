#include "sites/gateway/player_feed.h"

#include "platform/coerce.h"
#include "platform/json.h"

namespace tessellor::gateway {

std::vector<FeedPlayer> readPlayerFeed(const OrderedJson& answer, std::string_view idKey, std::string_view teamKey) {
    std::vector<FeedPlayer> players;
    for (const OrderedJson& entry : elements(member(element(answer, 0), "allPlayers"))) {
        if (entry.is_object()) {
            players.push_back({toText(member(entry, idKey)), toText(member(entry, "player")),
                               toText(member(entry, "pos")), toText(member(entry, teamKey))});
        }
    }
    return players;
}

} // namespace tessellor::gateway
