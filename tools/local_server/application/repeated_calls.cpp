#include "local_server/application/repeated_calls.h"

#include "local_server/application/database.h"
#include "server/protocol.h"

#include <QCryptographicHash>

namespace tessellor::local {

namespace {

/// The arguments that a repeat need not bring again: a ticket's time stamp is taken at each sending, and a
/// registration's password is checked against the account that it made instead, so that no quick hash of it is kept.
std::optional<std::size_t> argumentLeftOut(const QString& operation) {
    using namespace Operations;
    if (operation == SUBMIT_TICKET.name)
        return 2;
    if (operation == REGISTER.name)
        return 1;
    return std::nullopt;
}

} // namespace

bool RepeatedCalls::takesEffectOnce(const QString& operation) {
    using namespace Operations;
    return operation == REGISTER.name || operation == ADD_NEW_LEAGUE.name || operation == SUBMIT_TICKET.name;
}

std::optional<QByteArray> RepeatedCalls::keyOf(const amf::Call& call, const QString& session) {
    if (!takesEffectOnce(call.operation) || call.messageId.isEmpty())
        return std::nullopt;
    amf::Array arguments = call.arguments;
    if (const std::optional<std::size_t> index = argumentLeftOut(call.operation); index && *index < arguments.size())
        arguments[*index] = amf::Value();
    QCryptographicHash key(QCryptographicHash::Sha256);
    // Each part with its length in front, so that no two calls run together into one.
    for (const QByteArray& part :
         {call.operation.toUtf8(), call.messageId.toUtf8(), session.toUtf8(), amf::encodeCall({{}, {}, arguments})}) {
        key.addData(QByteArray::number(part.size()) + ':');
        key.addData(part);
    }
    return key.result();
}

std::optional<RepeatedCalls::Kept> RepeatedCalls::firstAnswer(const amf::Call& call, const QString& session) const {
    const std::optional<QByteArray> key = keyOf(call, session);
    const std::optional<Database::KeptAnswer> kept = key ? _database.keptAnswer(*key, KEPT_FOR) : std::nullopt;
    if (!kept)
        return std::nullopt;
    return Kept{amf::decodeAnswer(kept->packet), kept->account};
}

void RepeatedCalls::keep(const amf::Call& call, const QString& session, const amf::Answer& answer, const QString& owner,
                         std::optional<int> account) {
    if (const std::optional<QByteArray> key = keyOf(call, session))
        _database.keepAnswer(*key, {amf::encodeAnswer({}, answer), account}, owner, KEPT_FOR);
}

void RepeatedCalls::forgetExpired() {
    _database.forgetAnswers(KEPT_FOR);
}

} // namespace tessellor::local
