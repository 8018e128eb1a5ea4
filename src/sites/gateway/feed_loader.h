#pragma once

#include "sites/gateway/player_feed.h"
#include "sites/gateway/protocol.h"
#include "sites/retrying_request.h"

#include <QString>

#include <functional>
#include <vector>

namespace tessellor::gateway {

/// Downloads a site's players beside the request for its league, and holds them for the step that needs both.
class FeedLoader {
public:
    using Step = std::function<void(const std::vector<FeedPlayer>&)>;

    struct Source {
        std::function<QString()> address;
        const char* idKey;
        /// After transport failures and answers that list nobody.
        int repeats;
        /// Gets the last of them in words.
        std::function<void(const QString& failure)> giveUp;
        /// Optional. Without it the gateway's errors are repeated too.
        std::function<void(const Error&)> onError{};
        Millis timeout = HttpRequest().timeout;
    };

    void load(const Source& source);
    /// Runs `step` once, at once if the players are there.
    void whenLoaded(Step step);
    /// Drops the request, the players and the step.
    void cancel();

private:
    void handOver();

    RetryingRequest _request;
    std::vector<FeedPlayer> _players;
    Step _step;
};

} // namespace tessellor::gateway
