#include "sites/gateway/feed_loader.h"

#include "platform/pacing.h"

#include <utility>

namespace tessellor::gateway {

void FeedLoader::load(const Source& source) {
    const RetryPolicy retry{source.repeats, pace::GATEWAY_RETRY_GAP};
    const auto onPayload = [this, idKey = source.idKey](const OrderedJson& answer, const QByteArray&) {
        _players = readPlayerFeed(answer, idKey);
        if (_players.empty())
            return false;
        handOver();
        return true;
    };
    const auto onError = [this, source, retry](const Error& error) {
        if (source.onError)
            source.onError(error);
        else if (!_request.retry(retry))
            source.giveUp(error.text);
    };
    _request.send(stepFor({
        .address = source.address,
        .onPayload = onPayload,
        .onError = onError,
        .retry = retry,
        .giveUp = [giveUp = source.giveUp](const RetryingRequest::Failure& failure) { giveUp(failure.text()); },
        .timeout = source.timeout,
    }));
}

void FeedLoader::whenLoaded(Step step) {
    _step = std::move(step);
    handOver();
}

void FeedLoader::cancel() {
    _request.cancel();
    _players.clear();
    _step = nullptr;
}

/// Both are taken out first, because the step may cancel.
void FeedLoader::handOver() {
    if (_step && !_players.empty())
        std::exchange(_step, nullptr)(std::exchange(_players, {}));
}

} // namespace tessellor::gateway
