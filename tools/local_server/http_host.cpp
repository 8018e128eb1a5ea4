#include "local_server/http_host.h"

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThreadPool>
#include <QTimer>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tessellor::local {

namespace {

/// How much of a request's start is searched for the end of its head.
constexpr qint64 MAX_HEAD_BYTES = 64 * 1024;
/// An answer is handed to its socket this much at a time.
constexpr qint64 WRITE_PIECE_BYTES = 256 * 1024;
/// How often the time limits are looked at.
constexpr auto CHECK_INTERVAL = std::chrono::milliseconds(100);
/// Memory freed by this much since it was last given back goes back to the system: the requests and answers of a
/// flood come in pieces that the allocator would otherwise keep.
constexpr qint64 TRIM_BYTES = qint64(16) << 20;
constexpr auto TRIM_INTERVAL = std::chrono::milliseconds(1000);
/// Connections taken at one turn of the event loop. Between a connection's arrival and the reading of its first bytes
/// come only the few taken beside it, so that newcomers that make room cannot push it out before it is read.
constexpr int ACCEPTS_A_TURN = 16;
/// After the system refuses to hand over a connection, as when it has no file to spare.
constexpr auto ACCEPT_PAUSE = std::chrono::milliseconds(100);

Request asReceived(const QHttpServerRequest& request, const QTcpSocket& socket) {
    const auto methods = QMetaEnum::fromType<QHttpServerRequest::Method>();
    const auto headers = request.headers();
    return {.method = QByteArray(methods.valueToKey(static_cast<int>(request.method()))).toUpper(),
            .target = request.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority),
            .headers = {headers.begin(), headers.end()},
            .body = request.body(),
            .peer = socket.peerAddress().toString()};
}

QByteArray headOf(const Answer& answer, qsizetype bodySize) {
    HttpHeaders headers{{"Content-Type", answer.contentType},
                        {"Content-Length", QByteArray::number(bodySize)},
                        {"Connection", "close"}};
    headers.insert(headers.end(), answer.headers.begin(), answer.headers.end());
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(answer.status) + (answer.status == 200 ? " OK\r\n" : " Other\r\n");
    for (const auto& [name, value] : headers)
        head += name + ": " + value + "\r\n";
    return head + "\r\n";
}

/// Straight to the socket, since Qt's responder can only send answers that are whole. Gives the part of the body that
/// is still to be written, which the caller feeds to the socket.
QByteArray deliver(const Answer& answer, QTcpSocket& socket) {
    switch (answer.delivery) {
    case Answer::Silence: return {};
    case Answer::Whole: socket.write(headOf(answer, answer.body.size())); return answer.body;
    case Answer::Truncated:
        socket.write(headOf(answer, answer.body.size()));
        return answer.body.first(answer.body.size() / 2);
    case Answer::HangUp:
    case Answer::Refused: break;
    }
    socket.disconnectFromHost();
    return {};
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

std::function<Millis()> steadyClock() {
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    return [started] { return Millis(started->elapsed()); };
}

int openFilesLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<int>::max();
    return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, std::numeric_limits<int>::max()));
}

} // namespace

int HttpHost::raiseOpenFilesLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    return openFilesLimit();
}

/// Qt's server reads a whole request into memory before it hands it over, so every connection is watched from its
/// first byte, and one that brings too much is answered and closed before Qt has it all. A request's bytes count until
/// its connection closes, as Qt holds them until then; an answer's count until the socket has passed them on.
class HttpHost::Guard final : public QTcpServer {
public:
    Guard(const HostLimits& limits, std::function<Millis()> clock)
        : _limits(limits),
          _maxConnections(
              std::clamp(openFilesLimit() - FILES_BESIDES_CONNECTIONS, 1, std::max(1, limits.maxConnections))),
          _clock(clock ? std::move(clock) : steadyClock()) {
        connect(&_checks, &QTimer::timeout, this, [this] { enforceTimeLimits(); });
        _checks.start(CHECK_INTERVAL);
        _sinceTrim.start();
    }

    /// Takes connections a few at a time, in place of Qt, which takes all that wait before it reads any.
    bool start(quint16 port) {
        // Room in the system's queue for as many newcomers as may be open at once, and never less than Qt gives: a
        // connection that it turns away tries again only after a second or more.
        setListenBacklogSize(std::max(listenBacklogSize(), _maxConnections));
        if (!listen(QHostAddress::LocalHost, port))
            return false;
        pauseAccepting();
        _arrivals = new QSocketNotifier(socketDescriptor(), QSocketNotifier::Read, this);
        connect(_arrivals, &QSocketNotifier::activated, this, [this] { acceptSome(); });
        return true;
    }

    ~Guard() override {
        for (const auto& [socket, connection] : _connections)
            socket->disconnect(this);
    }

    qint64 heldBytes() const { return _heldBytes; }
    qint64 mostHeldBytes() const { return _mostHeldBytes; }
    int connectionCount() const { return static_cast<int>(_connections.size()); }
    int maxConnections() const { return _maxConnections; }

    /// Qt's server has a whole request. False for any after the first, which a connection does not serve.
    bool handedOver(QTcpSocket& socket) {
        Connection* connection = find(&socket);
        if (!connection || connection->isHandedOver)
            return false;
        connection->isHandedOver = true;
        connection->stage = Stage::Working;
        return true;
    }

    void answer(const Answer& answer, QTcpSocket& socket) {
        if (Connection* connection = find(&socket)) {
            send(*connection, answer);
            if (_heldBytes > _limits.maxHeldBytes)
                makeRoomForBytes(&socket);
        } else {
            deliver(answer, socket);
        }
    }

private:
    enum class Stage {
        Waiting,   ///< For the first byte.
        Head,      ///< For the end of the head.
        Body,      ///< For the end of the body.
        Working,   ///< The request is Qt's, or the router's.
        Answering, ///< Until the caller has taken the answer, or a refusal.
    };

    struct Connection {
        QTcpSocket* socket;
        QString address;
        quint64 order = 0; ///< Lower is older.
        Stage stage = Stage::Waiting;
        Millis since{0}; ///< When the stage began.
        QByteArray head; ///< The head as far as it has come, until its end is found.
        qint64 received = 0;
        qint64 announced = 0;
        qint64 counted = 0; ///< What this adds to the bytes held.
        bool isRefused = false;
        bool isHandedOver = false; ///< Its request has gone to the router.
        bool isFeeding = false;    ///< Until the whole body has been handed over.
        /// The answer's body and how much of it the socket has had. It is handed over a piece at a time, so that no
        /// turn of the event loop writes much to any one socket and a short answer never waits long behind large ones.
        QByteArray outgoing;
        qsizetype fed = 0;
    };

    void acceptSome() {
        for (int taken = 0; taken < ACCEPTS_A_TURN; ++taken) {
            const int descriptor =
                ::accept4(static_cast<int>(socketDescriptor()), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (descriptor < 0) {
                if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ECONNABORTED) {
                    // As when there is no file to spare: the connection waits in the system for a while.
                    _arrivals->setEnabled(false);
                    QTimer::singleShot(ACCEPT_PAUSE, this, [this] { _arrivals->setEnabled(true); });
                }
                return;
            }
            incomingConnection(descriptor);
            if (hasPendingConnections())
                emit newConnection();
            // Qt takes connections itself again once one is taken from it.
            pauseAccepting();
        }
    }

    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            ::close(static_cast<int>(descriptor));
            return;
        }
        const QString address = socket->peerAddress().toString();
        if (!makeRoomFor(address)) {
            socket->abort();
            delete socket;
            return;
        }
        // The system holds little for it, so that no read brings much more than a cap allows. Linux doubles the size
        // asked for. (Qt's server stalls on a request larger than the socket's own buffer, so that stays unbounded.)
        // The sending side keeps the system's own size: a small one makes a large answer wait on every acknowledgement.
        socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, READ_PIECE_BYTES / 2);
        _connections[socket] = {.socket = socket, .address = address, .order = ++_lastOrder, .since = _clock()};
        ++_perAddress[address];
        // Connected before Qt's server takes the socket, so this sees each piece of the request first.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { take(*socket); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { tookSome(*socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { forget(socket); });
        connect(socket, &QObject::destroyed, this, [this, socket] { forget(socket); });
        addPendingConnection(socket);
    }

    Connection* find(const QTcpSocket* socket) {
        const auto found = _connections.find(const_cast<QTcpSocket*>(socket));
        return found != _connections.end() ? &found->second : nullptr;
    }

    void take(QTcpSocket& socket) {
        Connection* connection = find(&socket);
        if (!connection || connection->isRefused) {
            socket.readAll();
            return;
        }
        // Qt's server has read all that came before.
        const qint64 fresh = socket.bytesAvailable();
        if (connection->stage == Stage::Waiting)
            beginStage(*connection, Stage::Head);
        if (connection->stage == Stage::Head)
            readHead(*connection, socket.peek(std::min(fresh, MAX_HEAD_BYTES)));
        connection->received += fresh;
        recount(*connection);
        if (connection->stage == Stage::Head && connection->head.size() >= MAX_HEAD_BYTES)
            refuse(*connection, Answer::error(431, "The request's head is too large"));
        else if (connection->received > _limits.maxRequestBytes || connection->announced > _limits.maxRequestBytes)
            refuse(*connection, Answer::error(413, "The request is too large"));
        else if (_heldBytes > _limits.maxHeldBytes && !makeRoomForBytes(&socket))
            refuse(*connection, tooMuchHeld());
    }

    /// A head can come in several pieces: its length is known once its end is there.
    void readHead(Connection& connection, const QByteArray& piece) {
        const qsizetype searchFrom = std::max<qsizetype>(0, connection.head.size() - 3);
        connection.head += piece.first(std::min<qsizetype>(piece.size(), MAX_HEAD_BYTES - connection.head.size()));
        const qsizetype end = connection.head.indexOf("\r\n\r\n", searchFrom);
        if (end < 0)
            return;
        connection.announced = end + 4 + announcedLength(connection.head.first(end));
        connection.head = {};
        beginStage(connection, Stage::Body);
    }

    void beginStage(Connection& connection, Stage stage) {
        connection.stage = stage;
        connection.since = _clock();
    }

    /// Closing the socket can forget the connection on the way, so it is looked up again.
    void send(Connection& connection, const Answer& answer) {
        QTcpSocket* socket = connection.socket;
        QByteArray body = deliver(answer, *socket);
        if (Connection* open = find(socket)) {
            open->outgoing = std::move(body);
            open->fed = 0;
            open->isFeeding = answer.delivery == Answer::Whole || answer.delivery == Answer::Truncated;
            startAnswering(*open);
            feed(*open);
        }
    }

    void startAnswering(Connection& connection) {
        beginStage(connection, Stage::Answering);
        recount(connection);
    }

    void tookSome(QTcpSocket& socket) {
        if (Connection* connection = find(&socket))
            feed(*connection);
    }

    void feed(Connection& connection) {
        QTcpSocket& socket = *connection.socket;
        const qsizetype size = connection.outgoing.size();
        while (connection.fed < size && socket.bytesToWrite() < WRITE_PIECE_BYTES) {
            const qsizetype piece = std::min<qsizetype>(WRITE_PIECE_BYTES, size - connection.fed);
            socket.write(connection.outgoing.constData() + connection.fed, piece);
            connection.fed += piece;
        }
        if (connection.isFeeding && connection.fed == size) {
            connection.isFeeding = false;
            connection.outgoing = {};
            connection.fed = 0;
            socket.disconnectFromHost();
        }
        if (Connection* open = find(&socket))
            recount(*open);
    }

    void recount(Connection& connection) {
        const qint64 counted = (connection.isRefused ? 0 : connection.received) + connection.socket->bytesToWrite() +
                               connection.outgoing.size() - connection.fed;
        _heldBytes += counted - std::exchange(connection.counted, counted);
        _mostHeldBytes = std::max(_mostHeldBytes, _heldBytes);
    }

    static Answer tooMuchHeld() { return Answer::error(503, "The server holds too much already; try again later"); }

    /// Its bytes no longer count: Qt lets go of them as soon as the short refusal is out.
    void refuse(Connection& connection, const Answer& refusal) {
        QTcpSocket* socket = connection.socket;
        connection.isRefused = true;
        socket->readAll();
        send(connection, refusal);
    }

    void forget(QTcpSocket* socket) {
        const auto found = _connections.find(socket);
        if (found == _connections.end())
            return;
        _heldBytes -= found->second.counted;
        // Qt holds what came until the connection is gone, refused or not.
        _freedSinceTrim += std::max(found->second.counted, found->second.received);
        if (const auto count = _perAddress.find(found->second.address); --count->second == 0)
            _perAddress.erase(count);
        _connections.erase(found);
    }

    /// Closes a connection at once, so that its file is free.
    void drop(Connection& connection) {
        QTcpSocket* socket = connection.socket;
        socket->abort();
        forget(socket);
    }

    /// The system has all of its answer, which it sends on even when the connection is dropped.
    static bool isWrittenOut(const Connection& connection) {
        return connection.fed == connection.outgoing.size() && connection.socket->bytesToWrite() == 0;
    }

    /// Waits on its caller for the rest of its request, or, once its answer is all with the system, to hang up.
    static bool isWaitingOnCaller(const Connection& connection) {
        return connection.stage != Stage::Working && (connection.stage != Stage::Answering || isWrittenOut(connection));
    }

    /// The oldest connection for which `fits` holds.
    template <class Fits>
    Connection* oldest(Fits fits) {
        Connection* found = nullptr;
        for (auto& [socket, connection] : _connections) {
            // Older first, so that `fits` is asked of few.
            if ((!found || connection.order < found->order) && fits(connection))
                found = &connection;
        }
        return found;
    }

    /// Drops the oldest connections that wait on their caller while `address` has its share, or all have theirs. A
    /// call being worked on, or an answer on its way to the system, keeps its place.
    bool makeRoomFor(const QString& address) {
        while (_perAddress.contains(address) && _perAddress.at(address) >= _limits.maxConnectionsPerAddress) {
            Connection* found = oldest([&](const Connection& connection) {
                return connection.address == address && isWaitingOnCaller(connection);
            });
            if (!found)
                return false;
            drop(*found);
        }
        while (connectionCount() >= _maxConnections) {
            Connection* found = oldest(isWaitingOnCaller);
            if (!found)
                return false;
            drop(*found);
        }
        return true;
    }

    /// Makes room among the others, oldest first: an unfinished request is refused, an untaken answer dropped. A
    /// refusal on its way out is left to go. False when they are not enough.
    bool makeRoomForBytes(const QTcpSocket* bringing) {
        const auto holds = [&](const Connection& connection) {
            return connection.stage != Stage::Working && connection.socket != bringing && !connection.isRefused &&
                   connection.counted > 0;
        };
        while (_heldBytes > _limits.maxHeldBytes) {
            Connection* found = oldest(holds);
            if (!found)
                return false;
            if (found->stage == Stage::Answering)
                drop(*found);
            else
                refuse(*found, tooMuchHeld());
        }
        return true;
    }

    void enforceTimeLimits() {
        // Once the freeing has paused, since Qt lets go of a connection's buffers a little after it closes; or now and
        // then while it goes on.
        if (_freedSinceTrim >= TRIM_BYTES &&
            (_freedSinceTrim == _freedAtLastCheck || _sinceTrim.hasExpired(TRIM_INTERVAL.count()))) {
            _freedSinceTrim = 0;
            _sinceTrim.start();
            malloc_trim(0);
        }
        _freedAtLastCheck = _freedSinceTrim;
        const Millis now = _clock();
        std::vector<QTcpSocket*> late;
        for (const auto& [socket, connection] : _connections) {
            if (connection.stage != Stage::Working && now - connection.since >= limitOf(connection.stage))
                late.push_back(socket);
        }
        for (QTcpSocket* socket : late) {
            Connection* connection = find(socket);
            if (!connection)
                continue;
            if (connection->stage == Stage::Head || connection->stage == Stage::Body)
                refuse(*connection, Answer::error(408, "The request took too long"));
            else
                drop(*connection);
        }
    }

    Millis limitOf(Stage stage) const {
        switch (stage) {
        case Stage::Waiting: return _limits.idle;
        case Stage::Head: return _limits.head;
        case Stage::Body: return _limits.body;
        case Stage::Answering: return _limits.answer;
        case Stage::Working: break;
        }
        return Millis::max();
    }

    HostLimits _limits;
    int _maxConnections;
    std::function<Millis()> _clock;
    QTimer _checks;
    QSocketNotifier* _arrivals = nullptr;
    std::map<QTcpSocket*, Connection> _connections;
    std::map<QString, int> _perAddress;
    quint64 _lastOrder = 0;
    qint64 _heldBytes = 0;
    qint64 _mostHeldBytes = 0;
    qint64 _freedSinceTrim = 0;
    qint64 _freedAtLastCheck = 0;
    QElapsedTimer _sinceTrim;
};

class HttpHost::Listener final : public QAbstractHttpServer {
public:
    explicit Listener(Router& router) : _router(router) {
        _workers.setMaxThreadCount(std::max(_workers.maxThreadCount(), MIN_WORKERS));
        _bulkWorkers.setMaxThreadCount(BULK_WORKERS);
    }

    void watchWith(Guard& guard) { _guard = &guard; }

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        if (!_guard->handedOver(*socket))
            return true;
        send(answerTo([&] { return _router.handle(asReceived(request, *socket)); }), QPointer(socket));
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    /// An answer that waits for work goes on when the work is done, on this thread. Work goes on to its end even when
    /// the caller has gone, since a stand-in may count on its `then`.
    void send(const Answer& answer, const QPointer<QTcpSocket>& socket) {
        if (!answer.later) {
            if (!socket)
                return;
            if (answer.delay.count() == 0)
                _guard->answer(answer, *socket);
            else
                QTimer::singleShot(answer.delay, socket, [this, answer, socket] { _guard->answer(answer, *socket); });
            return;
        }
        QTimer::singleShot(answer.delay, this, [this, later = answer.later, socket] {
            if (!later->work) {
                send(answerTo([&] { return later->then({}); }), socket);
                return;
            }
            (later->isBulk ? _bulkWorkers : _workers)
                .start(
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
    Guard* _guard = nullptr;
    /// Last, so that they are gone, and their work done, before anything that the work reports to.
    QThreadPool _workers;
    QThreadPool _bulkWorkers;
};

HttpHost::HttpHost(Router& router, int port, const HostLimits& limits, std::function<Millis()> clock)
    : _listener(std::make_unique<Listener>(router)) {
    auto guard = std::make_unique<Guard>(limits, std::move(clock));
    if (!guard->start(static_cast<quint16>(port)))
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    _port = guard->serverPort();
    _guard = guard.release();
    // The listener owns it from here on.
    _listener->bind(_guard);
    _listener->watchWith(*_guard);
}

qint64 HttpHost::heldBytes() const {
    return _guard->heldBytes();
}

qint64 HttpHost::mostHeldBytes() const {
    return _guard->mostHeldBytes();
}

int HttpHost::connectionCount() const {
    return _guard->connectionCount();
}

int HttpHost::maxConnections() const {
    return _guard->maxConnections();
}

HttpHost::~HttpHost() = default;

} // namespace tessellor::local
