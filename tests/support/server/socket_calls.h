#pragma once

#include "server/amf/remoting.h"

#include <QByteArray>
#include <QString>
#include <QTcpSocket>

namespace tessellor {

/// What the application server answered to one call.
struct SocketReply {
    QString status; ///< The result's error field; empty when no AMF answer came.
    amf::Value object;
    QString cookie; ///< What `Set-Cookie` sets, up to its first ";".
};

/// One AMF call over a socket of its own, from an address on loopback, which goes on as Qt's event loop runs.
class SocketCall {
public:
    SocketCall(int port, const amf::Call& call, const QString& cookie = {}, const QString& from = "127.0.0.1");

    bool isDone() const { return _socket.state() == QAbstractSocket::UnconnectedState; }
    SocketReply reply() const;

private:
    QTcpSocket _socket;
    QByteArray _received;
};

/// Makes the call and runs the event loop until it is answered.
SocketReply callOverSocket(int port, const amf::Call& call, const QString& cookie = {},
                           const QString& from = "127.0.0.1");

/// A call to the application server's endpoint.
amf::Call remoteCall(const char* operation, amf::Array arguments, const QString& messageId = {});

/// The account that a sign-in or a registration opened.
int accountOf(const SocketReply& reply);

} // namespace tessellor
