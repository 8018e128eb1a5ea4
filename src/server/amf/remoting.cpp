/*
 * Turns calls and answers into AMF packets of one message and back. Both encoders fill an object
 * from newMessage, write it into a body as a version 3 value and let encodePacket wrap it. Both
 * decoders unwrap through onlyMessageOf, then test the class name or target before they read
 * members. The class names and target suffixes tie the two directions together, so a change in an
 * encoder needs its match in the decoder.
 */
#include "server/amf/remoting.h"

#include "server/amf/reader.h"
#include "server/amf/writer.h"

namespace tessellor::amf {

namespace {

constexpr quint16 VERSION_0 = 0;
constexpr quint16 VERSION_3 = 3;

constexpr char REMOTING_MESSAGE[] = "flex.messaging.messages.RemotingMessage";
constexpr char ACKNOWLEDGE_MESSAGE[] = "flex.messaging.messages.AcknowledgeMessage";
constexpr char SHORT_ACKNOWLEDGE_MESSAGE[] = "DSK";
constexpr char ERROR_MESSAGE[] = "flex.messaging.messages.ErrorMessage";
constexpr char ON_RESULT[] = "/onResult";
constexpr char ON_STATUS[] = "/onStatus";

QByteArray encodePacket(const QString& target, const QString& response, const Writer& body) {
    Writer packet;
    packet.writeBigEndian(VERSION_3);
    // The explicit type sets the width on the wire: a bare 0 is an int and would take four bytes.
    packet.writeBigEndian<quint16>(0); // Headers.
    packet.writeBigEndian<quint16>(1); // Messages.
    packet.writeShortText(target);
    packet.writeShortText(response);
    packet.writeBigEndian(static_cast<quint32>(body.bytes().size()));
    packet.writeRaw(body.bytes());
    return packet.bytes();
}

// An AMF value marks its own end, so the length is read only to get past it. Headers come through
// here too, because they can be skipped only by reading them.
Value readBody(Reader& reader) {
    reader.readBigEndian<quint32>(); // The length, which many peers leave at -1.
    reader.forgetReferences();
    return reader.readAmf0();
}

Message onlyMessageOf(const QByteArray& packet) {
    std::vector<Message> messages = decodePacket(packet);
    if (messages.size() != 1)
        throw Error("the packet does not hold exactly one message");
    return std::move(messages.front());
}

/// The members that every kind of message has.
Object newMessage(const char* className, const Call& call, const Value& body) {
    return {className,
            {{"body", body},
             {"clientId", {}},
             {"destination", call.destination},
             {"headers", Object{{}, {{"DSId", "nil"}}}},
             {"messageId", call.messageId},
             {"timestamp", 0},
             {"timeToLive", 0}}};
}

} // namespace

std::vector<Message> decodePacket(const QByteArray& packet) {
    Reader reader(packet);
    const auto version = reader.readBigEndian<quint16>();
    if (version != VERSION_0 && version != VERSION_3)
        throw Error("this is not an AMF packet");

    for (auto headers = reader.readBigEndian<quint16>(); headers > 0; --headers) {
        reader.readShortText();
        reader.readBigEndian<quint8>(); // "Must understand".
        readBody(reader);
    }
    std::vector<Message> messages;
    // The braces list the fields in wire order, and C++ evaluates a braced list from left to
    // right. As arguments of an ordinary function call, these reads could run in another order.
    for (auto left = reader.readBigEndian<quint16>(); left > 0; --left)
        messages.push_back({reader.readShortText(), reader.readShortText(), readBody(reader)});
    return messages;
}

QByteArray encodeCall(const Call& call) {
    Object message = newMessage(REMOTING_MESSAGE, call, call.arguments);
    message.members.emplace_back("operation", call.operation);
    message.members.emplace_back("source", Value());

    // The body of a request is a version 0 argument list, here with the message as its only entry.
    Writer body;
    body.write(Marker0::StrictArray);
    body.writeBigEndian<quint32>(1);
    body.writeEmbeddedAmf3(std::move(message));
    return encodePacket("null", call.responseAddress, body);
}

Call decodeCall(const QByteArray& packet) {
    const Message request = onlyMessageOf(packet);
    // Undoes the one-entry list of encodeCall, and also takes a message that is itself the body.
    // An empty list fails the class check below, since only an object has a class name.
    const Value& message = request.body.items().empty() ? request.body : request.body.items().front();
    if (message.className() != REMOTING_MESSAGE)
        throw Error("the packet holds no remoting message");
    // A missing member does not throw: it reads as an empty text or, for the body, as no
    // arguments.
    return {.destination = message["destination"].toText(),
            .operation = message["operation"].toText(),
            .arguments = message["body"].items(),
            .messageId = message["messageId"].toText(),
            .responseAddress = request.response};
}

QByteArray encodeAnswer(const Call& call, const Answer& answer) {
    const auto* fault = std::get_if<Fault>(&answer);
    Object message =
        fault ? newMessage(ERROR_MESSAGE, call, {}) : newMessage(ACKNOWLEDGE_MESSAGE, call, std::get<Value>(answer));
    message.members.emplace_back("correlationId", call.messageId);
    if (fault) {
        message.members.emplace_back("faultCode", "Server.Processing");
        message.members.emplace_back("faultString", fault->text);
        message.members.emplace_back("faultDetail", fault->detail);
    }
    Writer body;
    body.writeEmbeddedAmf3(std::move(message));
    // The response address "/1" gives the target "/1/onResult" or "/1/onStatus". Unlike in a call,
    // the message has no list around it.
    return encodePacket(call.responseAddress + (fault ? ON_STATUS : ON_RESULT), {}, body);
}

Answer decodeAnswer(const QByteArray& packet) {
    const Message answer = onlyMessageOf(packet);
    const QString className = answer.body.className();
    // Either sign is enough, so an error message sent to "/onResult" is still a fault.
    if (answer.target.endsWith(ON_STATUS) || className == ERROR_MESSAGE)
        return Fault{answer.body["faultString"].toText(), answer.body["faultDetail"].toText()};
    if (!answer.target.endsWith(ON_RESULT))
        throw Error("the packet holds no answer");
    // An acknowledgement is an envelope whose body member is the result. Anything else, such as a
    // plain text, is the result itself.
    const bool isAcknowledgement = className == ACKNOWLEDGE_MESSAGE || className == SHORT_ACKNOWLEDGE_MESSAGE;
    return isAcknowledgement ? answer.body["body"] : answer.body;
}

} // namespace tessellor::amf
