#pragma once

#include "platform/http.h"
#include "platform/timer.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace tessellor {

/// Fetches a partner's file over plain HTTP, and tries again until it has arrived and could be read.
class FeedRequest {
public:
    /// Failures in a row, counted across requests, at which it gives up.
    static constexpr int RETRY_LIMIT = 5;

    /// Each feed reports these under its own module code with the same numbers.
    enum Failure { IO_ERROR = 1, SECURITY_ERROR = 2, UNREADABLE = 3 };

    struct Handlers {
        /// Takes the file and returns nothing, or says what is wrong with it.
        std::function<QString(const QByteArray& body)> read;
        std::function<void()> onRead;
        std::function<void(Failure failure, const QString& problem)> onGiveUp;
    };

    void start(const QString& url, Handlers handlers);
    void cancel();
    void forgetFailures() { _failures = 0; }

private:
    void onResponse(const QString& url, const Handlers& handlers, const HttpResponse& response);

    int _failures = 0;
    HttpCall _call;
    Timer _retry;
};

} // namespace tessellor
