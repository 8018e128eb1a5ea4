#pragma once

#include "local_server/stand_in/stand_in.h"
#include "server/amf/remoting.h"

#include <QString>

#include <deque>

namespace tessellor::local {

/// The first answers to the calls that must take effect once: creating an account or a slot, and filing a support
/// request. The app repeats a call whose answer it lost under the same message ID; such a repeat, from the same
/// session, gets the first answer again and changes nothing.
class RepeatedCalls {
public:
    static constexpr std::size_t KEPT = 256;

    /// The first answer, when the call is a repeat of one of them.
    const Answer* firstAnswer(const amf::Call& call, const QString& session) const;
    void keep(const amf::Call& call, const QString& session, const Answer& answer);

private:
    struct Answered {
        QString operation;
        QString messageId;
        QString session;
        Answer answer;
    };

    static bool takesEffectOnce(const QString& operation);

    std::deque<Answered> _answered;
};

} // namespace tessellor::local
