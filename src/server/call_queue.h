#pragma once

#include "platform/http.h"
#include "platform/timer.h"
#include "server/amf/remoting.h"
#include "server/server.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tessellor {

/// A call that finds out whether an attempt, whose answer was lost, took effect after all.
struct RemoteCheck {
    Operation operation;
    std::function<amf::Array()> arguments;
    /// From the check's answer, the answer that the caller gets.
    std::function<ReturnValue(const ReturnValue& checked)> verdict;
};

struct RemoteRequest {
    Operation operation;
    /// Asked anew for every attempt.
    std::function<amf::Array()> arguments;
    /// Requests with the same lane go one at a time, in order. An empty lane holds nothing up.
    QString lane;
    Server::OnAnswer onAnswer;
    Server::OnGiveUp onGiveUp;
    /// For a call that must take effect once. An answer may stem from an earlier attempt whose own answer was lost,
    /// here or in the HTTP layer, which sends a request again by itself when its connection closes unanswered. This
    /// gives the check to make before such an answer is believed, if any. The check goes on under the same handle.
    std::function<std::optional<RemoteCheck>(const ReturnValue& answer)> checkAnswer = {};
};

/// The remote calls under way: it sends, repeats, orders and finally reports them.
class CallQueue : public std::enable_shared_from_this<CallQueue> {
public:
    static constexpr int MAX_RETRIES = 10;

    ServerCall add(RemoteRequest request);
    bool contains(int id) const { return _calls.contains(id); }
    void cancel(int id);
    void detach(int id);
    /// Lets the detached calls that are on the wire end in silence, and drops the others.
    void abandonDetached();

private:
    enum class Stage { Waiting, Sending, Answered };

    struct Call {
        RemoteRequest request;
        QString messageId;
        Stage stage = Stage::Waiting;
        int retriesLeft = MAX_RETRIES;
        bool isDetached = false;
        HttpCall attempt = {};
        Timer timer = {};
    };

    void sendNextIn(const QString& lane);
    void send(int id);
    void onResponse(int id, const HttpResponse& response);
    void onAnswer(int id, const ReturnValue& answer);
    void onFault(int id, const amf::Fault& fault);
    /// Turns the call into its check. False when there is nothing to check.
    bool check(Call& call, const ReturnValue& answer);
    RemoteRequest remove(int id);

    /// By ID, which is the order in which they were made.
    std::map<int, Call> _calls;
    int _lastId = 0;
};

} // namespace tessellor
