/*
 * Takes each remote call from add to at most one final callback. send posts the packet, onResponse
 * sorts the response into an answer or a fault, and onAnswer or onFault then sends again under the
 * same id or removes the call and tells the caller. Lanes depend on the stages in _calls: whatever
 * removes a call or marks it answered must be followed by sendNextIn, or the calls behind it stay
 * waiting.
 */
#include "server/call_queue.h"

#include "league/services/global.h"
#include "platform/pacing.h"

#include <QUuid>

#include <variant>

namespace tessellor {

namespace {

// An answer whose status reports a failure is still a ReturnValue and reaches the caller without a
// retry. Failures of HTTP or decoding, and faults sent by the server, become a Fault, which
// onFault may retry.
std::variant<ReturnValue, amf::Fault> readResponse(const HttpResponse& response) {
    constexpr auto UNREADABLE = "Unreadable answer";
    if (!response.ok())
        return amf::Fault{"Send failed", response.failureText};
    try {
        const amf::Answer answer = amf::decodeAnswer(response.body);
        if (const auto* fault = std::get_if<amf::Fault>(&answer))
            return *fault;
        const auto& result = std::get<amf::Value>(answer);
        if (result["error"].kind() != amf::Value::Kind::Text)
            return amf::Fault{UNREADABLE, "the result has no status"};
        return ReturnValue{result["error"].toText(), result["object"]};
    } catch (const amf::Error& error) {
        return amf::Fault{UNREADABLE, error.what()};
    }
}

QString newMessageId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

ServerCall CallQueue::add(RemoteRequest request) {
    const int id = ++_lastId;
    const QString lane = request.lane;
    _calls.emplace(id, Call{std::move(request), newMessageId()});
    if (lane.isEmpty())
        send(id);
    else
        sendNextIn(lane);
    // The queue must be owned by a shared_ptr, as weak_from_this is empty otherwise.
    return {weak_from_this(), id};
}

void CallQueue::cancel(int id) {
    if (contains(id))
        remove(id);
}

// The call keeps its retries and its place in the lane; only the caller's callbacks are dropped.
void CallQueue::detach(int id) {
    if (!contains(id))
        return;
    Call& call = _calls.at(id);
    call.isDetached = true;
    call.request.onAnswer = {};
    call.request.onGiveUp = {};
}

void CallQueue::abandonDetached() {
    // This bypasses remove, so the loop below has to restart any lane whose first call was
    // dropped.
    std::erase_if(_calls,
                  [](const auto& entry) { return entry.second.isDetached && !entry.second.attempt.isActive(); });
    for (auto& [id, call] : _calls) {
        if (call.isDetached) {
            // Without retries or a reportable number, a failure of the current attempt passes
            // through onFault unreported.
            call.retriesLeft = 0;
            call.request.operation.number = Operation::NEVER_REPORTED;
        }
        sendNextIn(call.request.lane);
    }
}

// The first unanswered call decides. If it is waiting, it is sent; if it is sending, which
// includes the gap before a retry, the lane stays closed. With call 3 answered and calls 5 and 8
// waiting, 5 goes out.
void CallQueue::sendNextIn(const QString& lane) {
    for (const auto& [id, call] : _calls) {
        if (call.request.lane != lane || call.stage == Stage::Answered)
            continue;
        if (call.stage == Stage::Waiting)
            send(id);
        return;
    }
}

void CallQueue::send(int id) {
    Call& call = _calls.at(id);
    call.stage = Stage::Sending;
    const QByteArray packet =
        amf::encodeCall({REMOTING_DESTINATION, call.request.operation.name, call.request.arguments(), call.messageId});
    call.attempt = HttpClient::instance().send({.url = Global::SERVER_URL(),
                                                .method = "POST",
                                                .headers = {{"Content-Type", amf::CONTENT_TYPE}},
                                                .body = packet,
                                                .timeout = pace::SERVER_TIMEOUT},
                                               [this, id](const HttpResponse& response) { onResponse(id, response); });
}

void CallQueue::onResponse(int id, const HttpResponse& response) {
    const auto result = readResponse(response);
    if (const auto* answer = std::get_if<ReturnValue>(&result))
        onAnswer(id, *answer);
    else
        onFault(id, std::get<amf::Fault>(result));
}

void CallQueue::onAnswer(int id, const ReturnValue& answer) {
    if (check(_calls.at(id), answer)) {
        send(id);
        return;
    }
    const auto handOver = [this, id, answer] {
        // Removal comes first, so the callback finds the call gone and the next one in its lane
        // already under way.
        if (const RemoteRequest request = remove(id); request.onAnswer)
            request.onAnswer(answer);
    };
    if (!answer.succeeded()) {
        handOver();
        return;
    }
    // The pause lets a slow device draw before the caller sets to work on a large payload.
    Call& call = _calls.at(id);
    // Must be set before sendNextIn, which would otherwise stop at this call and keep the lane
    // closed during the pause.
    call.stage = Stage::Answered;
    call.timer.start(pace::SERVER_ANSWER_HAND_OVER, handOver);
    sendNextIn(call.request.lane);
}

bool CallQueue::check(Call& call, const ReturnValue& answer) {
    if (!call.request.checkAnswer)
        return false;
    // The function is emptied before it is asked, so it is asked only once and the check's own
    // answer is taken as it is.
    std::optional<RemoteCheck> check = std::exchange(call.request.checkAnswer, {})(answer);
    if (!check)
        return false;
    call.request.operation = check->operation;
    call.request.arguments = std::move(check->arguments);
    call.request.onAnswer = [onAnswer = std::move(call.request.onAnswer),
                             verdict = std::move(check->verdict)](const ReturnValue& checked) {
        if (onAnswer)
            onAnswer(verdict(checked));
    };
    // Retries repeat the message ID, but the check is a different operation and gets its own,
    // along with a full set of retries.
    call.messageId = newMessageId();
    call.retriesLeft = MAX_RETRIES;
    return true;
}

void CallQueue::onFault(int id, const amf::Fault& fault) {
    Call& call = _calls.at(id);
    // Ten retries after the first attempt make eleven attempts in all before the fault is
    // reported.
    if (call.retriesLeft > 0) {
        --call.retriesLeft;
        call.timer.start(pace::SERVER_RETRY_GAP, [this, id] { send(id); });
        return;
    }
    if (const int number = call.request.operation.number; number != Operation::NEVER_REPORTED)
        Global::utility().reportError(Server::moduleID, number, {fault.text, fault.detail});
    // A report can end a league's load, and with it the caller's interest.
    if (!contains(id))
        return;
    if (const RemoteRequest request = remove(id); request.onGiveUp)
        request.onGiveUp();
}

// The id must be present, because extract gives an empty handle for an unknown one. The call's
// attempt and timer are destroyed before the next call in the lane is sent.
RemoteRequest CallQueue::remove(int id) {
    RemoteRequest request = std::move(_calls.extract(id).mapped().request);
    sendNextIn(request.lane);
    return request;
}

} // namespace tessellor
