#include "local_server/application/repeated_calls.h"

#include "server/protocol.h"

#include <algorithm>

namespace tessellor::local {

bool RepeatedCalls::takesEffectOnce(const QString& operation) {
    using namespace Operations;
    return operation == REGISTER.name || operation == ADD_NEW_LEAGUE.name || operation == SUBMIT_TICKET.name;
}

const Answer* RepeatedCalls::firstAnswer(const amf::Call& call, const QString& session) const {
    if (!takesEffectOnce(call.operation) || call.messageId.isEmpty())
        return nullptr;
    const auto found = std::ranges::find_if(_answered, [&](const Answered& each) {
        return each.messageId == call.messageId && each.operation == call.operation && each.session == session;
    });
    return found != _answered.end() ? &found->answer : nullptr;
}

void RepeatedCalls::keep(const amf::Call& call, const QString& session, const Answer& answer) {
    if (!takesEffectOnce(call.operation) || call.messageId.isEmpty())
        return;
    _answered.push_back({call.operation, call.messageId, session, answer});
    if (_answered.size() > KEPT)
        _answered.pop_front();
}

} // namespace tessellor::local
