#include "local_server/http_host.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThreadPool>
#include <QTimer>

#include <stdexcept>

namespace tessellor::local {

namespace {

/// How much of a request's start is searched for the end of its head.
constexpr qint64 MAX_HEAD_BYTES = 64 * 1024;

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

/// The body's length that a head announces, or -1.
qint64 announcedLength(const QByteArray& head) {
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.first(colon).trimmed().compare("Content-Length", Qt::CaseInsensitive) == 0) {
            bool isNumber = false;
            const qint64 length = line.sliced(colon + 1).trimmed().toLongLong(&isNumber);
            return isNumber ? length : -1;
        }
    }
    return -1;
}

/// Qt's server reads a whole request into memory before it hands it over, so every connection is watched from its
/// first byte, and one that brings too much is answered and closed before Qt has it all.
class CappedTcpServer final : public QTcpServer {
public:
    explicit CappedTcpServer(qint64 maxRequestBytes) : _maxRequestBytes(maxRequestBytes) {}

private:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // Connected before Qt's server takes the socket, so this sees each piece of the request first.
        connect(socket, &QTcpSocket::readyRead, socket,
                [this, socket, received = qint64(0), announced = qint64(0), isRefused = false]() mutable {
                    if (isRefused) {
                        socket->readAll();
                        return;
                    }
                    if (received == 0) {
                        // A head that comes in pieces is left to the count.
                        const QByteArray start = socket->peek(MAX_HEAD_BYTES);
                        if (const qsizetype end = start.indexOf("\r\n\r\n"); end >= 0)
                            announced = end + 4 + announcedLength(start.first(end));
                    }
                    received += socket->bytesAvailable();
                    if (received <= _maxRequestBytes && announced <= _maxRequestBytes)
                        return;
                    isRefused = true;
                    socket->readAll();
                    deliver(Answer::error(413, "The request is too large"), *socket);
                });
        addPendingConnection(socket);
    }

    qint64 _maxRequestBytes;
};

} // namespace

class HttpHost::Listener final : public QAbstractHttpServer {
public:
    explicit Listener(Router& router) : _router(router) {}

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        send(answerTo([&] { return _router.handle(asReceived(request)); }), socket);
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    /// An answer that waits for work goes on when the work is done, on this thread.
    void send(const Answer& answer, QTcpSocket* socket) {
        if (!answer.later) {
            QTimer::singleShot(answer.delay, socket, [answer, socket] { deliver(answer, *socket); });
            return;
        }
        _workers.start([this, later = answer.later, socket = QPointer(socket)] {
            QMetaObject::invokeMethod(
                this,
                [this, later, socket, result = later->work()] {
                    const Answer next = answerTo([&] { return later->then(result); });
                    if (socket)
                        send(next, socket);
                },
                Qt::QueuedConnection);
        });
    }

    /// An exception must not pass through Qt's event loop.
    template <class Make>
    static Answer answerTo(Make make) {
        try {
            return make();
        } catch (const std::exception& error) {
            return Answer::error(500, error.what());
        }
    }

    Router& _router;
    /// Last, so that it is gone, and its work done, before anything that the work reports to.
    QThreadPool _workers;
};

HttpHost::HttpHost(Router& router, int port, qint64 maxRequestBytes) : _listener(std::make_unique<Listener>(router)) {
    auto* server = new CappedTcpServer(maxRequestBytes);
    if (!server->listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
        delete server;
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    }
    _port = server->serverPort();
    // The listener owns it from here on.
    _listener->bind(server);
}

HttpHost::~HttpHost() = default;

} // namespace tessellor::local
