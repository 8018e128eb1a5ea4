/*
 * Sends one AMF call as raw bytes over TCP and picks the cookie and the result out of what comes
 * back. The bytes gather in a buffer while the event loop runs, and the closing of the connection
 * marks the end, so reply() gives the full answer only once isDone() is true.
 */
#include "support/server/socket_calls.h"

#include "server/protocol.h"
#include "support/platform/event_loop.h"
#include "support/server/raw_calls.h"

#include <QHostAddress>
#include <gtest/gtest.h>

#include <cstring>

namespace tessellor {

SocketCall::SocketCall(int port, const amf::Call& call, const QString& cookie, const QString& from) {
    QObject::connect(&_socket, &QTcpSocket::readyRead, [this] { _received += _socket.readAll(); });
    // Has to come before connecting, since it fixes the source address that the server sees.
    _socket.bind(QHostAddress(from));
    _socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    // The connection is not up yet; Qt keeps the bytes and sends them once it is.
    _socket.write(amfRequest(call, cookie));
}

SocketReply SocketCall::reply() const {
    SocketReply reply;
    if (const qsizetype start = _received.indexOf("Set-Cookie: "); start >= 0) {
        const qsizetype from = start + qsizetype(std::strlen("Set-Cookie: "));
        // "Set-Cookie: id=7; Path=/" gives "id=7".
        reply.cookie = QString::fromUtf8(_received.sliced(from, _received.indexOf(';', from) - from));
    }
    // The blank line ends the HTTP headers, and the body starts four bytes after its index.
    // Without one, the reply holds a cookie at most.
    const qsizetype body = _received.indexOf("\r\n\r\n");
    if (body < 0)
        return reply;
    try {
        const amf::Answer answer = amf::decodeAnswer(_received.sliced(body + 4));
        if (const auto* result = std::get_if<amf::Value>(&answer)) {
            reply.status = (*result)["error"].toText();
            reply.object = (*result)["object"];
        }
    } catch (const amf::Error&) {
        // No AMF answer: the status stays empty.
    }
    return reply;
}

SocketReply callOverSocket(int port, const amf::Call& call, const QString& cookie, const QString& from) {
    const SocketCall pending(port, call, cookie, from);
    EXPECT_TRUE(runEventLoopUntil([&] { return pending.isDone(); }));
    return pending.reply();
}

amf::Call remoteCall(const char* operation, amf::Array arguments, const QString& messageId) {
    return {REMOTING_DESTINATION, operation, std::move(arguments), messageId};
}

int accountOf(const SocketReply& reply) {
    // Reads the last item of the answer's list, so the reply must hold a list that is not empty.
    return reply.object.items().back()["id"].toInt();
}

} // namespace tessellor
