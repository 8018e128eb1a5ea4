/*
 * Sends a request and passes the body to the owner's read handler, treating a body that it rejects
 * like a failed transfer. Either failure schedules another start() with the same handlers until
 * the limit is reached, and then onGiveUp runs instead of onRead.
 */
#include "projections/feeds/feed_request.h"

#include "platform/pacing.h"

namespace tessellor {

void FeedRequest::start(const QString& url, Handlers handlers) {
    // A retry still waiting would otherwise send its older URL over this request.
    _retry.stop();
    _call = HttpClient::instance().send({.url = url},
                                        [this, url, handlers = std::move(handlers)](const HttpResponse& response) {
                                            onResponse(url, handlers, response);
                                        });
}

void FeedRequest::cancel() {
    _call.cancel();
    _retry.stop();
}

void FeedRequest::onResponse(const QString& url, const Handlers& handlers, const HttpResponse& response) {
    const QString problem = response.ok() ? handlers.read(response.body) : response.failureText;
    if (response.ok() && problem.isEmpty()) {
        _failures = 0;
        handlers.onRead();
    } else if (++_failures < RETRY_LIMIT) {
        // Failures one to four wait and try again; the fifth gives up. The count then stands, so a
        // further failure gives up at once unless a success or forgetFailures() resets it.
        _retry.start(pace::FEED_RETRY_GAP, [this, url, handlers] { start(url, handlers); });
    } else if (response.ok()) {
        handlers.onGiveUp(UNREADABLE, problem);
    } else {
        handlers.onGiveUp(response.failure == HttpFailure::BadRedirect ? SECURITY_ERROR : IO_ERROR, problem);
    }
}

} // namespace tessellor
