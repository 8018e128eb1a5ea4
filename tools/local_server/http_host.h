#pragma once

#include "local_server/local_server.h"
#include "local_server/stand_in/router.h"

#include <QString>

#include <functional>
#include <memory>

namespace tessellor::local {

/// What a host allows each connection and all of them together. A connection serves one request.
struct HostLimits {
    /// The largest request that the app sends is a league's set-up, which is far smaller.
    static constexpr qint64 MAX_REQUEST_BYTES = qint64(32) << 20;

    /// One request, head and body together.
    qint64 maxRequestBytes = MAX_REQUEST_BYTES;
    /// What unfinished requests and unsent answers may hold together: three of the largest requests.
    qint64 maxHeldBytes = 3 * MAX_REQUEST_BYTES;
    /// Over all addresses, and lowered to stay below the open-files limit.
    int maxConnections = 1000;
    int maxConnectionsPerAddress = 64;
    /// From connecting to the request's first byte.
    Millis idle{10'000};
    /// From the first byte to the end of the head.
    Millis head{10'000};
    /// From the end of the head to the end of the body.
    Millis body{60'000};
    /// An answer that its caller has not taken in full this long after it began is dropped.
    Millis answer{30'000};
};

/// Serves a router over HTTP, on loopback only, for as long as Qt's event loop runs.
///
/// Every connection is held to `HostLimits`. Where a new connection or a piece of a request would pass a cap, the
/// oldest connections that wait on their caller (for the rest of a request, or for an answer to be taken) make room:
/// an unfinished request is answered 503 and an untaken answer is dropped. A connection whose request is being worked
/// on is never dropped for room, and a newcomer that finds only such connections is closed at once.
class HttpHost {
public:
    static constexpr int ANY_PORT = 0;
    static constexpr qint64 MAX_REQUEST_BYTES = HostLimits::MAX_REQUEST_BYTES;
    static constexpr qint64 MAX_HELD_BYTES = HostLimits().maxHeldBytes;
    /// A connection is read this much at a time, so a count passes a cap by no more than this.
    static constexpr qint64 READ_PIECE_BYTES = 64 * 1024;
    /// Work set apart runs on as many threads as the machine has, and no fewer than these, so that the few slow jobs
    /// of one kind that may run at once (the hashes of new accounts) never take every thread from the others.
    static constexpr int MIN_WORKERS = 8;
    /// Threads of their own for work that makes large answers.
    static constexpr int BULK_WORKERS = 4;
    /// Files that the server keeps open besides its connections: the database, its journal, the data folder's.
    static constexpr int FILES_BESIDES_CONNECTIONS = 64;

    /// Raises this process's limit on open files as far as the system allows; gives the limit that holds.
    static int raiseOpenFilesLimit();

    /// Throws `std::runtime_error` when the port is taken. A request of more than `maxRequestBytes` is refused with
    /// status 413 before it is all there; time limits are read on `clock`, the machine's steady clock unless given.
    explicit HttpHost(Router& router, int port = ANY_PORT, const HostLimits& limits = {},
                      std::function<Millis()> clock = {});
    ~HttpHost();

    int port() const { return _port; }
    QString address() const { return QString("http://127.0.0.1:%1").arg(_port); }

    /// The bytes of requests and answers on connections that are still open, and the most that they have ever been.
    qint64 heldBytes() const;
    qint64 mostHeldBytes() const;
    int connectionCount() const;
    /// `HostLimits::maxConnections`, or less where the open-files limit is lower.
    int maxConnections() const;

private:
    class Listener;
    class Guard;

    std::unique_ptr<Listener> _listener;
    Guard* _guard = nullptr; ///< Owned by the listener.
    int _port = 0;
};

/// A local server on a real socket. It needs no `Platform`, so its settings can be used to make one. The host's time
/// limits run on the options' clock.
struct HostedLocalServer {
    explicit HostedLocalServer(const LocalServerOptions& options = {}, int port = HttpHost::ANY_PORT,
                               const HostLimits& limits = {})
        : host(router, port, limits, options.uptime), server(router, host.address(), options) {}

    Router router;
    HttpHost host;
    LocalServer server;
};

} // namespace tessellor::local
