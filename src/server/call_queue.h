#pragma once

#include "platform/http.h"
#include "platform/timer.h"
#include "server/amf/remoting.h"
#include "server/server.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace tessellor {

struct RemoteRequest {
    Operation operation;
    /// Asked anew for every attempt.
    std::function<amf::Array()> arguments;
    /// Requests with the same lane go one at a time, in order. An empty lane holds nothing up.
    QString lane;
    Server::OnAnswer onAnswer;
    Server::OnGiveUp onGiveUp;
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
    RemoteRequest remove(int id);

    /// By ID, which is the order in which they were made.
    std::map<int, Call> _calls;
    int _lastId = 0;
};

} // namespace tessellor
