#pragma once

#include "platform/http.h"
#include "platform/timer.h"

#include <functional>
#include <memory>
#include <utility>

namespace tessellor {

/// Ends an address with the time, so that no cache answers for it.
QString timeStamped(const QString& address);

/// A step's `request`: the address, stamped anew for every try.
std::function<HttpRequest()> stampedRequest(const QString& address);

/// A step's `read`: gives `handler` what `parse` makes of the answer, which is unreadable when that is nothing.
template <class Parse, class Handler>
auto parsedWith(Parse parse, Handler handler) {
    return [parse, handler](const QByteArray& answer) {
        auto data = parse(answer);
        if (!data)
            return false;
        handler(std::move(*data));
        return true;
    };
}

/// Sends a chain of requests, one at a time, and repeats those that fail. An answer that cannot be read is a failure
/// like any other. Cancelling or destroying it drops the answer or the repeat that it waits for.
///
/// The count of retries runs on from one step to the next until `resetRetryCount`, since sites differ in when they
/// start afresh. Every callback may send, resend or cancel.
class RetryingRequest {
public:
    static constexpr auto UNREADABLE = "The answer could not be read";

    struct Failure {
        QString address;       ///< With its query, which may hold secrets.
        HttpResponse response; ///< It is `ok` when the answer came but could not be read.

        bool isUnreadable() const { return response.ok(); }
        /// Fit to show.
        QString text() const;
    };

    struct Step {
        /// Called for every try.
        std::function<HttpRequest()> request;
        /// Takes a complete answer. Returns false, having changed nothing, if it is unreadable.
        std::function<bool(const QByteArray& answer)> read;
        RetryPolicy retry;
        /// Called with the last failure, when the retries are spent.
        std::function<void(const Failure&)> giveUp;
        /// Optional. Sees each failure first, and returns true to deal with it itself.
        std::function<bool(const Failure&)> intercept{};
    };

    RetryingRequest() = default;
    RetryingRequest(const RetryingRequest&) = delete;
    RetryingRequest& operator=(const RetryingRequest&) = delete;

    /// Sends at once, in place of the step under way.
    void send(Step step);
    /// Sends the last step again, without counting that. Does nothing after `cancel`.
    void resend(Millis delay = Millis(0));
    /// Counts a retry and sends the last step again, for a readable answer that says to. False, with nothing sent, when
    /// the policy's retries are spent.
    [[nodiscard]] bool retry(const RetryPolicy& policy);
    /// Also resets the count.
    void cancel();

    /// It waits for an answer or for a repeat.
    bool isActive() const { return _call.isActive() || _gap.isActive(); }
    /// That of the last try, query included.
    const QString& address() const { return _address; }
    int retryCount() const { return _retryCount; }
    void countRetry() { ++_retryCount; }
    void resetRetryCount() { _retryCount = 0; }

private:
    void attempt();
    void onResponse(const HttpResponse& response);

    std::shared_ptr<const Step> _step; ///< Shared, because a callback may replace the step that it belongs to.
    QString _address;
    int _retryCount = 0;
    HttpCall _call;
    Timer _gap;
};

} // namespace tessellor
