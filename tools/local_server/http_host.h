#pragma once

#include "local_server/local_server.h"
#include "local_server/stand_in/router.h"

#include <QString>

#include <memory>

namespace tessellor::local {

/// Serves a router over HTTP, on loopback only, for as long as Qt's event loop runs.
class HttpHost {
public:
    static constexpr int ANY_PORT = 0;
    /// The largest request that the app sends is a league's set-up, which is far smaller.
    static constexpr qint64 MAX_REQUEST_BYTES = qint64(32) << 20;
    /// What the unfinished requests of all connections may hold together: three of the largest.
    static constexpr qint64 MAX_HELD_BYTES = 3 * MAX_REQUEST_BYTES;
    /// A connection is read this much at a time, so a count passes a cap by no more than this.
    static constexpr qint64 READ_PIECE_BYTES = 64 * 1024;

    /// Throws `std::runtime_error` when the port is taken. A request of more than `maxRequestBytes`, head and body
    /// together, is refused with status 413 before it is all there; one that would take the bytes held over all
    /// connections past `maxHeldBytes` is refused with status 503.
    explicit HttpHost(Router& router, int port = ANY_PORT, qint64 maxRequestBytes = MAX_REQUEST_BYTES,
                      qint64 maxHeldBytes = MAX_HELD_BYTES);
    ~HttpHost();

    int port() const { return _port; }
    QString address() const { return QString("http://127.0.0.1:%1").arg(_port); }

    /// The bytes received on connections that are still open, and the most that they have ever been.
    qint64 heldBytes() const;
    qint64 mostHeldBytes() const;

private:
    class Listener;

    class CappedTcpServer;

    std::unique_ptr<Listener> _listener;
    CappedTcpServer* _server = nullptr; ///< Owned by the listener.
    int _port = 0;
};

/// A local server on a real socket. It needs no `Platform`, so its settings can be used to make one.
struct HostedLocalServer {
    explicit HostedLocalServer(const LocalServerOptions& options = {}, int port = HttpHost::ANY_PORT)
        : host(router, port), server(router, host.address(), options) {}

    Router router;
    HttpHost host;
    LocalServer server;
};

} // namespace tessellor::local
