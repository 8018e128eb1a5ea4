/*
 * Mounts a handler on the router that decodes each remote call, logs it in calls and encodes
 * whatever the answer function returns for it.
 */
#pragma once

#include "platform/encoding.h"
#include "server/amf/remoting.h"
#include "server/protocol.h"
#include "support/platform/test_platform.h"

#include <QStringList>

#include <functional>

namespace tessellor {

/// An application server that answers whatever a test wants, however wrong.
class ScriptedServer {
public:
    // The handler keeps the this pointer, so the object must stay where it is for as long as the
    // router may serve requests.
    explicit ScriptedServer(local::Router& router) {
        router.mount(REMOTING_PATH, [this](const local::Request& request) {
            const amf::Call call = amf::decodeCall(request.body);
            QStringList arguments;
            for (const amf::Value& argument : call.arguments)
                arguments << argument.toText();
            // Logged before answer runs, so a call is on record even if answer throws.
            calls << call.operation + '(' + arguments.join(", ") + ')';
            const ReturnValue result = answer(call);
            const amf::Value body = amf::Object{"", {{"error", result.error}, {"object", result.object}}};
            return local::Answer{.contentType = amf::CONTENT_TYPE, .body = amf::encodeAnswer(call, body)};
        });
    }

    static ReturnValue document(const QByteArray& text) { return {ServerStatus::SUCCESS, zlibCompress(text, 1)}; }

    void answerAlways(const ReturnValue& result) {
        answer = [result](const amf::Call&) { return result; };
    }

    // Must be set before the first call arrives, since an empty std::function throws when it is
    // called.
    std::function<ReturnValue(const amf::Call&)> answer;
    QStringList calls; ///< "operation(argument, argument)".
};

} // namespace tessellor
