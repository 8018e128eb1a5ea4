#include "local_server/http_host.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace tessellor::local {

namespace {

/// How much of a request's start is searched for the end of its head.
constexpr qint64 MAX_HEAD_BYTES = 64 * 1024;

Request asReceived(const QHttpServerRequest& request, const QTcpSocket& socket) {
    const auto methods = QMetaEnum::fromType<QHttpServerRequest::Method>();
    const auto headers = request.headers();
    return {.method = QByteArray(methods.valueToKey(static_cast<int>(request.method()))).toUpper(),
            .target = request.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority),
            .headers = {headers.begin(), headers.end()},
            .body = request.body(),
            .peer = socket.peerAddress().toString()};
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

} // namespace

/// Qt's server reads a whole request into memory before it hands it over, so every connection is watched from its
/// first byte, and one that brings too much is answered and closed before Qt has it all. The bytes of a connection
/// count until it closes, as Qt holds them until then.
class HttpHost::CappedTcpServer final : public QTcpServer {
public:
    CappedTcpServer(qint64 maxRequestBytes, qint64 maxHeldBytes)
        : _maxRequestBytes(maxRequestBytes), _maxHeldBytes(maxHeldBytes) {}

    qint64 heldBytes() const { return _heldBytes; }
    qint64 mostHeldBytes() const { return _mostHeldBytes; }

private:
    struct Connection {
        qint64 received = 0;
        qint64 announced = 0;
        bool isRefused = false;
    };

    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // The system holds little for it, so that no read brings much more than a cap allows. (Qt's server stalls on
        // a request larger than the socket's own buffer, so that stays unbounded.) Linux doubles the size asked for.
        socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, READ_PIECE_BYTES / 2);
        auto connection = std::make_shared<Connection>();
        // Connected before Qt's server takes the socket, so this sees each piece of the request first.
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, connection] { take(*socket, *connection); });
        connect(socket, &QTcpSocket::disconnected, this, [this, connection] { release(*connection); });
        connect(socket, &QObject::destroyed, this, [this, connection] { release(*connection); });
        addPendingConnection(socket);
    }

    void take(QTcpSocket& socket, Connection& connection) {
        if (connection.isRefused) {
            socket.readAll();
            return;
        }
        if (connection.received == 0) {
            // A head that comes in pieces is left to the count.
            const QByteArray start = socket.peek(MAX_HEAD_BYTES);
            if (const qsizetype end = start.indexOf("\r\n\r\n"); end >= 0)
                connection.announced = end + 4 + announcedLength(start.first(end));
        }
        const qint64 fresh = socket.bytesAvailable();
        connection.received += fresh;
        _heldBytes += fresh;
        _mostHeldBytes = std::max(_mostHeldBytes, _heldBytes);
        const bool isTooLarge = connection.received > _maxRequestBytes || connection.announced > _maxRequestBytes;
        if (!isTooLarge && _heldBytes <= _maxHeldBytes)
            return;
        connection.isRefused = true;
        release(connection);
        socket.readAll();
        deliver(isTooLarge ? Answer::error(413, "The request is too large")
                           : Answer::error(503, "The server holds too much already; try again later"),
                socket);
    }

    void release(Connection& connection) { _heldBytes -= std::exchange(connection.received, 0); }

    qint64 _maxRequestBytes;
    qint64 _maxHeldBytes;
    qint64 _heldBytes = 0;
    qint64 _mostHeldBytes = 0;
};

class HttpHost::Listener final : public QAbstractHttpServer {
public:
    explicit Listener(Router& router) : _router(router) {}

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        send(answerTo([&] { return _router.handle(asReceived(request, *socket)); }), QPointer(socket));
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    /// An answer that waits for work goes on when the work is done, on this thread. Work goes on to its end even when
    /// the caller has gone, since a stand-in may count on its `then`.
    void send(const Answer& answer, const QPointer<QTcpSocket>& socket) {
        if (!answer.later) {
            if (socket)
                QTimer::singleShot(answer.delay, socket, [answer, socket] { deliver(answer, *socket); });
            return;
        }
        QTimer::singleShot(answer.delay, this, [this, later = answer.later, socket] {
            if (!later->work) {
                send(answerTo([&] { return later->then({}); }), socket);
                return;
            }
            _workers.start(
                [this, later, socket] {
                    QMetaObject::invokeMethod(
                        this,
                        [this, later, socket, result = later->work()] {
                            send(answerTo([&] { return later->then(result); }), socket);
                        },
                        Qt::QueuedConnection);
                },
                later->priority);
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

HttpHost::HttpHost(Router& router, int port, qint64 maxRequestBytes, qint64 maxHeldBytes)
    : _listener(std::make_unique<Listener>(router)) {
    auto server = std::make_unique<CappedTcpServer>(maxRequestBytes, maxHeldBytes);
    if (!server->listen(QHostAddress::LocalHost, static_cast<quint16>(port)))
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    _port = server->serverPort();
    _server = server.release();
    // The listener owns it from here on.
    _listener->bind(_server);
}

qint64 HttpHost::heldBytes() const {
    return _server->heldBytes();
}

qint64 HttpHost::mostHeldBytes() const {
    return _server->mostHeldBytes();
}

HttpHost::~HttpHost() = default;

} // namespace tessellor::local
