/*
 * Turns the requests of `Global` for server time, environment data and sport info into calls on
 * `Server`. Building a `RemoteGlobalSource` makes it the source that `Global` uses, and destroying
 * it takes that back. One handler serves both ends of a call: an answer reaches it as a status, a
 * number and perhaps bytes, while giving up reaches it as `nullopt`.
 */
#include "server/server_services.h"

#include "league/services/global.h"

namespace tessellor {

namespace {

Server::OnAnswer answerTo(const GlobalSource::Handler& handler) {
    return [handler](const ReturnValue& answer) {
        // Bytes go along only with an answer of that kind, so the receiver can tell empty bytes
        // from none.
        const bool hasBytes = answer.object.kind() == amf::Value::Kind::Bytes;
        handler(GlobalSource::Answer{answer.error, answer.object.toNumber(),
                                     hasBytes ? std::optional(answer.object.toBytes()) : std::nullopt});
    };
}

Server::OnGiveUp nothingTo(const GlobalSource::Handler& handler) {
    return [handler] { handler(std::nullopt); };
}

} // namespace

RemoteGlobalSource::RemoteGlobalSource() {
    Global::setSource(this);
}

RemoteGlobalSource::~RemoteGlobalSource() {
    Global::setSource(nullptr);
}

void RemoteGlobalSource::getServerTime(Handler handler) {
    _time = Server::instance().getServerTime(answerTo(handler), nothingTo(handler));
}

void RemoteGlobalSource::getEnvironmentData(Handler handler) {
    _environment = Server::instance().getEnvironmentData(answerTo(handler), nothingTo(handler));
}

void RemoteGlobalSource::retrieveSportInfo(const QString& sport, const QString& document, Handler handler) {
    _sportInfo = Server::instance().retrieveSportInfo(sport, document, answerTo(handler), nothingTo(handler));
}

} // namespace tessellor
