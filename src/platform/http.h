#pragma once

#include "platform/clock.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QNetworkCookieJar;

namespace tessellor {

using HttpHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

/// The first header of that name, in any letter case; empty when there is none.
QByteArray headerValue(const HttpHeaders& headers, QByteArrayView name);

/// Cuts the query, and any user and password, from every address in a text.
QString withoutQueries(QString text);

/// How often a failed request is sent again, and how long after the failure.
struct RetryPolicy {
    int retries = 0;
    Millis gap{0};
};

struct HttpRequest {
    QString url; ///< Its values percent-encoded already.
    QByteArray method = "GET";
    HttpHeaders headers;
    QByteArray body;
    Millis timeout = std::chrono::seconds(180); ///< For one whole attempt, redirects included.
    RetryPolicy retry;
    qint64 maxAnswerBytes = qint64(64) << 20;
    /// For a GET that changes something: not even the transport may repeat it once it could have arrived.
    bool sendOnce = false;
};

enum class HttpFailure {
    None,
    Unreachable,    ///< Name look-up, connection or TLS failed: the request cannot have left.
    TimedOut,       ///< No complete answer in time.
    ConnectionLost, ///< The peer hung up or cut its answer short.
    TooLarge,       ///< The answer is longer than the request allows.
    BadRedirect,    ///< Too many, or one that is not safe to follow.
    Status,         ///< A complete answer whose status is not 2xx. Its body is kept.
};

struct HttpResponse {
    int status = 0; ///< 0 when none arrived.
    HttpHeaders headers;
    QByteArray body;
    HttpFailure failure = HttpFailure::None;
    QString failureText; ///< Fit to show: it holds no query.

    bool ok() const { return failure == HttpFailure::None; }
    QString text() const { return QString::fromUtf8(body); }

    static HttpResponse failed(HttpFailure failure, const QString& text);
};

using HttpHandler = std::function<void(const HttpResponse&)>;

/// Carries one request to its peer and the answer back: no cookies, redirects, retries or time-out.
class HttpTransport {
public:
    /// Dropping it abandons the request, also from inside the handler.
    using Exchange = std::shared_ptr<void>;

    virtual ~HttpTransport() = default;
    /// Never calls the handler before it returns. Any complete answer counts as a success here.
    [[nodiscard]] virtual Exchange send(const HttpRequest& request, HttpHandler handler) = 0;
};

/// A request under way. Cancelling, replacing or destroying it means that its handler is never called; the handler
/// itself may do any of these.
class [[nodiscard]] HttpCall {
public:
    HttpCall() = default;
    HttpCall(HttpCall&&) = default;
    HttpCall& operator=(HttpCall&&) = default;

    void cancel() { _job.reset(); }
    /// False from the moment the handler is called.
    bool isActive() const;

private:
    friend class HttpClient;
    class Job;

    std::shared_ptr<Job> _job;
};

/// The one request layer, for the application server, the league sites and the feeds. It keeps cookies and follows
/// redirects, but never from https to http, and it takes no header or body of the caller's along to another host.
class HttpClient : public SingleInstance<HttpClient> {
public:
    explicit HttpClient(HttpTransport& transport);
    ~HttpClient();

    /// Calls the handler once, after the last attempt, and never before it returns.
    HttpCall send(HttpRequest request, HttpHandler handler);

    /// Stores a cookie as though `url` had answered with this Set-Cookie value.
    void setCookie(const QString& url, const QByteArray& setCookieValue);
    /// The Cookie header that a request to `url` would carry.
    QByteArray cookiesFor(const QString& url) const;
    void clearCookies();

private:
    HttpTransport& _transport;
    std::unique_ptr<QNetworkCookieJar> _cookies;
};

} // namespace tessellor
