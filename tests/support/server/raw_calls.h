#pragma once

#include "server/amf/remoting.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <vector>

namespace tessellor {

/// An AMF call as the app sends it, head and all, to the application server's path.
QByteArray amfRequest(const amf::Call& call, const QString& cookie = {});

/// A plain blocking socket, for callers that behave as no Qt client would: that stop half-way or never read. It can
/// run on any thread.
class RawConnection {
public:
    /// From `from`, an address on loopback. With `isReading` false the system keeps little for it, so that an answer
    /// stays with the server.
    explicit RawConnection(int port, const QString& from = "127.0.0.1", bool isReading = true);
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection();

    bool isConnected() const { return _isConnected; }
    /// All of it, or false.
    bool send(const QByteArray& bytes);
    /// Until the server's side has had all that was sent, or the time is up.
    bool waitUntilDelivered(std::chrono::milliseconds limit = std::chrono::seconds(60)) const;
    /// Until the server closes, or the time is up.
    QByteArray receiveAll(std::chrono::milliseconds limit = std::chrono::seconds(60));
    /// True once the server has closed its end (or reset it). Takes what has come meanwhile.
    bool isClosedByServer(std::chrono::milliseconds wait = std::chrono::milliseconds(0));

private:
    int _descriptor = -1;
    bool _isConnected = false;
    QByteArray _received;
};

/// The status of an HTTP answer, or 0 for none.
int statusOf(const QByteArray& answer);

/// One call over a connection of its own; its time from connecting to the last byte of the answer, in milliseconds,
/// or a negative number when it had no answer with status 200.
double timedCall(int port, const amf::Call& call, const QString& from = "127.0.0.1");

#if defined(__SANITIZE_ADDRESS__)
/// Built with the sanitizers, the server's memory is mostly theirs: its size is checked only without them. Its times
/// are checked with them too, as a test bounds a time only against the same work timed in the same build.
inline constexpr bool IS_MEMORY_MEASURED = false;
#else
inline constexpr bool IS_MEMORY_MEASURED = true;
#endif

/// The middle one of `times`, of which there is at least one: a bound set on it holds while a few are disturbed.
double medianOf(std::vector<double> times);

/// The server's port from the address of its settings.
int portOf(const QString& address);

} // namespace tessellor
