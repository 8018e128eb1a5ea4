#include "platform/network_transport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <algorithm>

namespace tessellor {
namespace {

/// Qt silently repeats a GET that the peer closes unanswered, unless the request has a body that it cannot rewind.
class UnrepeatableBody final : public QIODevice {
public:
    UnrepeatableBody() { open(ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }

private:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

QNetworkReply* start(QNetworkAccessManager& network, const HttpRequest& request) {
    QNetworkRequest outgoing{QUrl(request.url)};
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    outgoing.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    outgoing.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    outgoing.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(name, value);

    if (request.method != "GET")
        return network.sendCustomRequest(outgoing, request.method, request.body);
    if (!request.sendOnce)
        return network.get(outgoing);

    outgoing.setHeader(QNetworkRequest::ContentLengthHeader, 0);
    outgoing.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* body = new UnrepeatableBody;
    QNetworkReply* reply = network.sendCustomRequest(outgoing, "GET", body);
    body->setParent(reply);
    return reply;
}

HttpFailure failureOf(const QNetworkReply& reply, int status) {
    switch (reply.error()) {
    case QNetworkReply::NoError: return HttpFailure::None;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProtocolUnknownError: return HttpFailure::Unreachable;
    case QNetworkReply::RemoteHostClosedError: return HttpFailure::ConnectionLost;
    // Qt counts an error status as a failure too, but the answer is whole.
    default: return status >= 400 ? HttpFailure::None : HttpFailure::ConnectionLost;
    }
}

/// Whether the answer's Content-Length counts what its body brought: not where it may have no body, nor where it was
/// sent in chunks, whose framing a stated length gives way to.
bool isLengthOfBody(const QNetworkReply& reply, int status) {
    return reply.operation() != QNetworkAccessManager::HeadOperation && status >= 200 && status != 204 &&
           status != 304 && !reply.rawHeader("Transfer-Encoding").toLower().contains("chunked");
}

/// Watches one reply, and aborts it when it is dropped.
class ReplyWatch {
public:
    ReplyWatch(QNetworkReply* reply, qint64 maxBytes, HttpHandler handler)
        : _reply(reply), _handler(std::move(handler)) {
        const auto isTooLarge = [reply, maxBytes] {
            const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            return std::max(announced, reply->bytesAvailable()) > maxBytes;
        };
        const auto onProgress = [this, reply, isTooLarge] {
            if (isTooLarge())
                finish(HttpResponse::failed(HttpFailure::TooLarge, "The server's answer is too large"));
            else if (reply->isFinished())
                finish(responseOf(*reply));
        };
        // Queued, so that the handler never runs inside one of the reply's own calls.
        QObject::connect(reply, &QNetworkReply::readyRead, &_context, onProgress, Qt::QueuedConnection);
        QObject::connect(reply, &QNetworkReply::finished, &_context, onProgress, Qt::QueuedConnection);
    }

    ~ReplyWatch() {
        if (!_reply)
            return;
        _reply->disconnect(&_context);
        _reply->abort();
        _reply->deleteLater();
    }

    Q_DISABLE_COPY_MOVE(ReplyWatch)

private:
    void finish(const HttpResponse& response) {
        if (_handler)
            std::exchange(_handler, nullptr)(response); // May destroy this watch.
    }

    QPointer<QNetworkReply> _reply;
    HttpHandler _handler;
    QObject _context;
};

} // namespace

HttpResponse responseOf(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (const HttpFailure failure = failureOf(reply, status); failure != HttpFailure::None)
        return HttpResponse::failed(failure, reply.errorString());
    QByteArray body = reply.readAll();
    // Qt can call an answer whole when the peer hangs up in the middle of its body. It leaves the length out of a
    // compressed answer, whose body it has unpacked, so a length given is the length of the body.
    const QVariant announced = reply.header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && isLengthOfBody(reply, status) && body.size() < announced.toLongLong())
        return HttpResponse::failed(HttpFailure::ConnectionLost, "The connection closed before the whole answer came");
    const auto& headers = reply.rawHeaderPairs();
    return {.status = status, .headers = {headers.begin(), headers.end()}, .body = std::move(body)};
}

NetworkTransport::NetworkTransport() : _network(std::make_unique<QNetworkAccessManager>()) {}

NetworkTransport::~NetworkTransport() = default;

HttpTransport::Exchange NetworkTransport::send(const HttpRequest& request, HttpHandler handler) {
    return std::make_shared<ReplyWatch>(start(*_network, request), request.maxAnswerBytes, std::move(handler));
}

} // namespace tessellor
