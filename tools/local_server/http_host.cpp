#include "local_server/http_host.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QTcpSocket>
#include <QTimer>

#include <stdexcept>

namespace tessellor::local {

namespace {

Request asReceived(const QHttpServerRequest& request) {
    const auto methods = QMetaEnum::fromType<QHttpServerRequest::Method>();
    const auto headers = request.headers();
    return {.method = QByteArray(methods.valueToKey(static_cast<int>(request.method()))).toUpper(),
            .target = request.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority),
            .headers = {headers.begin(), headers.end()},
            .body = request.body()};
}

QByteArray headOf(const Answer& answer) {
    HttpHeaders headers{{"Content-Type", answer.contentType},
                        {"Content-Length", QByteArray::number(answer.body.size())},
                        {"Connection", "close"}};
    headers.insert(headers.end(), answer.headers.begin(), answer.headers.end());
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(answer.status) + (answer.status == 200 ? " OK\r\n" : " Other\r\n");
    for (const auto& [name, value] : headers)
        head += name + ": " + value + "\r\n";
    return head + "\r\n";
}

/// Straight to the socket, since Qt's responder can only send answers that are whole.
void deliver(const Answer& answer, QTcpSocket& socket) {
    switch (answer.delivery) {
    case Answer::Silence: return;
    case Answer::Whole: socket.write(headOf(answer) + answer.body); break;
    case Answer::Truncated: socket.write(headOf(answer) + answer.body.first(answer.body.size() / 2)); break;
    case Answer::HangUp:
    case Answer::Refused: break;
    }
    socket.disconnectFromHost();
}

} // namespace

class HttpHost::Listener final : public QAbstractHttpServer {
public:
    explicit Listener(Router& router) : _router(router) {}

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        const Answer answer = answerTo(request);
        QTimer::singleShot(answer.delay, socket, [answer, socket] { deliver(answer, *socket); });
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    /// An exception must not pass through Qt's event loop.
    Answer answerTo(const QHttpServerRequest& request) {
        try {
            return _router.handle(asReceived(request));
        } catch (const std::exception& error) {
            return Answer::error(500, error.what());
        }
    }

    Router& _router;
};

HttpHost::HttpHost(Router& router, int port)
    : _listener(std::make_unique<Listener>(router)),
      _port(_listener->listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
    if (_port == 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
}

HttpHost::~HttpHost() = default;

} // namespace tessellor::local
