/*
 * Turns an HTTP request into a call of the router and brings the answer back, all in virtual time.
 * `send` lets one latency pass on a timer, asks the router, then starts the same timer again for
 * the way back. The two `asReceived` overloads translate between the client's types and the local
 * server's, one for each direction.
 */
#include "support/platform/virtual_network.h"

#include "platform/timer.h"

#include <QUrl>

namespace tessellor {
namespace {

local::Request asReceived(const HttpRequest& request) {
    const QUrl url(request.url);
    // Only path and query are left, as in an HTTP request line, so the Host header below is what
    // tells the router one host from another.
    local::Request received{request.method,
                            url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment),
                            request.headers, request.body};
    received.headers.emplace_back("Host", url.authority().toUtf8());
    return received;
}

HttpResponse asReceived(const local::Answer& answer, qint64 maxBytes) {
    if (answer.delivery == local::Answer::Refused)
        return HttpResponse::failed(HttpFailure::Unreachable, "Connection refused");
    if (answer.delivery != local::Answer::Whole)
        return HttpResponse::failed(HttpFailure::ConnectionLost, "Connection closed");
    if (answer.body.size() > maxBytes)
        return HttpResponse::failed(HttpFailure::TooLarge, "The server's answer is too large");
    HttpResponse response{.status = answer.status, .headers = answer.headers, .body = answer.body};
    response.headers.emplace_back("Content-Type", answer.contentType);
    return response;
}

} // namespace

HttpTransport::Exchange VirtualNetwork::send(const HttpRequest& request, HttpHandler handler) {
    auto timer = std::make_shared<Timer>();
    // The callback holds the timer by a raw pointer: a shared one inside the timer's own callback
    // would keep the timer alive through itself.
    timer->start(LATENCY, [this, request, handler = std::move(handler), wayBack = timer.get()] {
        const QUrl url(request.url);
        const local::Answer answer = url.isValid() && !url.host().isEmpty()
                                         ? local::finished(_router.handle(asReceived(request)))
                                         : local::Answer{.delivery = local::Answer::Refused};
        // After Silence the timer is not started again, so the handler is not called. Otherwise a
        // delay of 20 ms brings the answer 5 + 5 + 20 = 30 ms after the request.
        if (answer.delivery != local::Answer::Silence)
            wayBack->start(LATENCY + answer.delay,
                           [handler, response = asReceived(answer, request.maxAnswerBytes)] { handler(response); });
    });
    return timer;
}

} // namespace tessellor
