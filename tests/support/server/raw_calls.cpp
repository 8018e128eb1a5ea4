/*
 * Speaks HTTP to the server over plain POSIX sockets, so that a test controls each byte it sends
 * and whether it reads at all. `amfRequest` builds the bytes, `RawConnection` sends them and
 * gathers the answer, and `timedCall` joins both into one measured call. An answer counts as
 * complete when the server closes the connection; its length header is not read.
 */
#include "support/server/raw_calls.h"

#include "server/protocol.h"

#include <QElapsedTimer>
#include <QUrl>

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <vector>

namespace tessellor {

QByteArray amfRequest(const amf::Call& call, const QString& cookie) {
    const QByteArray body = amf::encodeCall(call);
    QByteArray head = QByteArray("POST ") + REMOTING_PATH +
                      " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + amf::CONTENT_TYPE +
                      "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    // The cookie has to come before the empty line added below, which ends the head.
    if (!cookie.isEmpty())
        head += "Cookie: " + cookie.toUtf8() + "\r\n";
    return head + "\r\n" + body;
}

namespace {

sockaddr_in loopback(const QString& address, int port) {
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_port = htons(static_cast<quint16>(port));
    inet_pton(AF_INET, address.toLatin1().constData(), &socketAddress.sin_addr);
    return socketAddress;
}

} // namespace

RawConnection::RawConnection(int port, const QString& from, bool isReading)
    : _descriptor(::socket(AF_INET, SOCK_STREAM, 0)) {
    if (_descriptor < 0)
        return;
    // The buffer must be set before connecting, as TCP agrees on its window scale then. Linux
    // raises so small a size to its own minimum.
    if (!isReading) {
        const int smallest = 1;
        setsockopt(_descriptor, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
    }
    // Port 0 lets the system choose a free one. Binding to `from` makes the server see that
    // address as the caller's, so one test can appear as several clients.
    const sockaddr_in local = loopback(from, 0);
    const sockaddr_in server = loopback("127.0.0.1", port);
    _isConnected = ::bind(_descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 &&
                   ::connect(_descriptor, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0;
}

RawConnection::~RawConnection() {
    if (_descriptor >= 0)
        ::close(_descriptor);
}

bool RawConnection::send(const QByteArray& bytes) {
    for (qsizetype sent = 0; sent < bytes.size();) {
        // The system may take only part of the bytes, hence the loop. Without MSG_NOSIGNAL,
        // writing to a connection the server has closed would end the test process with SIGPIPE.
        const ssize_t now = ::send(_descriptor, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (now <= 0)
            return false;
        sent += now;
    }
    return true;
}

bool RawConnection::waitUntilDelivered(std::chrono::milliseconds limit) const {
    QElapsedTimer started;
    started.start();
    for (int unsent = 1; started.elapsed() < limit.count(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        // SIOCOUTQ counts the bytes the other side has not yet acknowledged. At 0 the server's
        // system has them all, though the server itself may not have read them.
        if (ioctl(_descriptor, SIOCOUTQ, &unsent) != 0)
            return false;
        if (unsent == 0)
            return true;
    }
    return false;
}

QByteArray RawConnection::receiveAll(std::chrono::milliseconds limit) {
    QElapsedTimer started;
    started.start();
    // The work is done in the condition: each turn waits up to 10 ms for data and stores what
    // came. When the time is up, the part received so far is returned.
    while (!isClosedByServer(std::chrono::milliseconds(10)) && started.elapsed() < limit.count()) {
    }
    return _received;
}

bool RawConnection::isClosedByServer(std::chrono::milliseconds wait) {
    pollfd ready{.fd = _descriptor, .events = POLLIN, .revents = 0};
    if (::poll(&ready, 1, static_cast<int>(wait.count())) <= 0)
        return false;
    // Large, so that a caller who reads takes little of the machine's time.
    std::vector<char> piece(std::size_t(1) << 20);
    const ssize_t now = ::recv(_descriptor, piece.data(), piece.size(), 0);
    if (now > 0) {
        _received.append(piece.data(), now);
        return false;
    }
    // Reading 0 bytes means an orderly close. An error such as a reset counts as closed too, but
    // EAGAIN only means that there was nothing to read.
    return now == 0 || errno != EAGAIN;
}

int statusOf(const QByteArray& answer) {
    // The prefix has nine characters, so "HTTP/1.1 200 OK" gives the three at index 9, "200".
    return answer.startsWith("HTTP/1.1 ") ? answer.mid(9, 3).toInt() : 0;
}

double medianOf(std::vector<double> times) {
    // For an even count this is the upper of the two middle values: 1, 2, 3, 4 gives 3.
    const auto middle = times.begin() + std::ssize(times) / 2;
    std::ranges::nth_element(times, middle);
    return *middle;
}

double timedCall(int port, const amf::Call& call, const QString& from) {
    QElapsedTimer started;
    started.start();
    RawConnection connection(port, from);
    if (!connection.isConnected() || !connection.send(amfRequest(call)))
        return -1;
    const QByteArray answer = connection.receiveAll();
    // The clock stops once the server has closed, so the time includes the close. The status is
    // checked afterwards.
    const double milliseconds = static_cast<double>(started.nsecsElapsed()) / 1e6;
    return statusOf(answer) == 200 ? milliseconds : -1;
}

int portOf(const QString& address) {
    // Gives -1 when the address names no port.
    return QUrl(address).port();
}

} // namespace tessellor
