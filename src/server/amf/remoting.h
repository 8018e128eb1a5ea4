#pragma once

#include "server/amf/value.h"

#include <QByteArray>
#include <QString>

#include <variant>
#include <vector>

namespace tessellor::amf {

inline constexpr char CONTENT_TYPE[] = "application/x-amf";

/// One message of a packet. A request names in `response` the address under which its answer comes back; the answer's
/// `target` is that address followed by "/onResult" or "/onStatus".
struct Message {
    QString target;
    QString response;
    Value body;
};

/// The messages of a packet; its headers are skipped.
std::vector<Message> decodePacket(const QByteArray& packet);

/// An operation asked of a remote destination.
struct Call {
    QString destination;
    QString operation;
    Array arguments;
    QString messageId;
    QString responseAddress = "/1";
};

/// Why a call was not carried out.
struct Fault {
    QString text;
    QString detail;
};

using Answer = std::variant<Value, Fault>;

// Each of these packets holds one message. The decoders throw `Error` on anything else.

QByteArray encodeCall(const Call& call);
Call decodeCall(const QByteArray& packet);
QByteArray encodeAnswer(const Call& call, const Answer& answer);
Answer decodeAnswer(const QByteArray& packet);

} // namespace tessellor::amf
