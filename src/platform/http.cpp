/*
 * Runs HTTP requests on top of a transport that only carries single exchanges. HttpClient::send
 * creates a job, which transmits at once; each answer then passes through onAnswer, which stores
 * cookies and either follows a redirect or hands the result to endAttempt. That step schedules
 * another attempt or calls the handler. Jobs reach the shared cookie jar through
 * HttpClient::instance(), so a client must exist while they run.
 */
#include "platform/http.h"

#include "platform/timer.h"

#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace tessellor {
namespace {

constexpr int MAX_REDIRECTS = 8;

bool isNamed(const QByteArray& header, QByteArrayView name) {
    return header.compare(name, Qt::CaseInsensitive) == 0;
}

bool isRedirect(const HttpResponse& response) {
    constexpr int statuses[] = {301, 302, 303, 307, 308};
    // A redirect status without a Location is treated like any other answer outside 2xx.
    return std::ranges::count(statuses, response.status) > 0 && !headerValue(response.headers, "Location").isEmpty();
}

/// The request that a redirect asks for; nothing when it is not safe to make.
std::optional<HttpRequest> redirected(HttpRequest request, const HttpResponse& response) {
    const QUrl from(request.url);
    // Location may be relative: "/b" keeps the scheme and host of the request that was answered.
    const QUrl to = from.resolved(QUrl::fromEncoded(headerValue(response.headers, "Location")));
    if (!to.isValid() || (to.scheme() != u"https" && to.scheme() != from.scheme()))
        return std::nullopt;

    // 301, 302 and 303 turn the request into a GET without a body; 307 and 308 repeat it with
    // method and body.
    if (const bool keepsMethod = response.status >= 307; !keepsMethod) {
        request.method = "GET";
        request.body.clear();
    }
    // Runs after the body may have been cleared. A POST answered with 302 can therefore go on to
    // another host as a bare GET, while one answered with 307 is refused.
    if (to.host() != from.host() || to.port() != from.port()) {
        if (!request.body.isEmpty())
            return std::nullopt;
        request.headers.clear();
    }
    request.url = to.toString(QUrl::FullyEncoded | QUrl::RemoveUserInfo);
    return request;
}

} // namespace

QByteArray headerValue(const HttpHeaders& headers, QByteArrayView name) {
    const auto found = std::ranges::find_if(headers, [&](const auto& header) { return isNamed(header.first, name); });
    return found == headers.end() ? QByteArray() : found->second;
}

QString withoutQueries(QString text) {
    // Group 1 keeps the scheme and group 2 the host and path. The user part and the query match
    // outside both groups, so the replacement drops them.
    static const QRegularExpression address(R"((https?://)(?:[^\s/?@]*@)?([^\s?]*)(?:\?\S*)?)",
                                            QRegularExpression::CaseInsensitiveOption);
    return text.replace(address, R"(\1\2)");
}

HttpResponse HttpResponse::failed(HttpFailure failure, const QString& text) {
    return {.failure = failure, .failureText = withoutQueries(text)};
}

/// One request from its first attempt to its handler.
class HttpCall::Job {
public:
    Job(HttpTransport& transport, HttpRequest request, HttpHandler handler)
        : _transport(transport),
          _request(std::move(request)),
          _handler(std::move(handler)),
          _retriesLeft(_request.retry.retries) {
        attempt();
    }

    bool isActive() const { return _handler != nullptr; }

private:
    void attempt() {
        // Each attempt starts again from the original request with a full count of redirects. The
        // timer is started here and not in transmit, so that one time-out spans all the hops.
        _redirectsLeft = MAX_REDIRECTS;
        _timer.start(_request.timeout,
                     [this] { endAttempt(HttpResponse::failed(HttpFailure::TimedOut, "The request timed out")); });
        transmit(_request);
    }

    void transmit(const HttpRequest& request) {
        // Cookies go into a copy. The request kept for onAnswer stays without them, so the next
        // hop gets only the cookies that fit its own address.
        HttpRequest outgoing = request;
        if (const QByteArray cookies = HttpClient::instance().cookiesFor(request.url); !cookies.isEmpty())
            outgoing.headers.emplace_back("Cookie", cookies);
        _exchange =
            _transport.send(outgoing, [this, request](const HttpResponse& response) { onAnswer(request, response); });
    }

    void onAnswer(const HttpRequest& request, HttpResponse response) {
        // Cookies are stored before a redirect is followed, because the next hop may need them, as
        // after a log-in.
        for (const auto& [name, value] : response.headers) {
            if (isNamed(name, "Set-Cookie"))
                HttpClient::instance().setCookie(request.url, value);
        }
        if (response.ok() && isRedirect(response)) {
            // The count drops only for a redirect that may be made: eight are followed and the
            // ninth fails the attempt.
            if (const auto next = redirected(request, response); next && _redirectsLeft-- > 0) {
                transmit(*next);
                return;
            }
            response = HttpResponse::failed(HttpFailure::BadRedirect, "The server's redirect was not followed");
        } else if (response.ok() && response.status / 100 != 2) {
            response.failure = HttpFailure::Status;
            response.failureText = QString("The server answered with status %1").arg(response.status);
        } else if (response.failure == HttpFailure::Unreachable && _redirectsLeft < MAX_REDIRECTS) {
            // The request did leave, to the server that redirected it.
            response.failure = HttpFailure::ConnectionLost;
        }
        endAttempt(response);
    }

    void endAttempt(const HttpResponse& response) {
        // Exchange and timer are ended first, so that neither a late answer nor the time-out can
        // end this attempt twice. The timer is then free to measure the gap.
        _exchange.reset();
        _timer.stop();
        // A sendOnce request is repeated only if it cannot have left. That is why onAnswer turns
        // Unreachable into ConnectionLost after a redirect.
        const bool mayRepeat = !_request.sendOnce || response.failure == HttpFailure::Unreachable;
        // Any failure counts, an error status included: with two retries, a steady 404 is
        // requested three times. The handler is emptied before it is called, so isActive() is
        // already false inside it.
        if (!response.ok() && mayRepeat && _retriesLeft-- > 0)
            _timer.start(_request.retry.gap, [this] { attempt(); });
        else
            std::exchange(_handler, nullptr)(response); // May destroy this job.
    }

    HttpTransport& _transport;
    HttpRequest _request;
    HttpHandler _handler;
    int _retriesLeft;
    int _redirectsLeft = MAX_REDIRECTS;
    Timer _timer; ///< The time-out of an attempt, or the gap before the next.
    // Its callback holds a plain `this`, so it must not outlive the job. As the last member it is
    // destroyed first.
    HttpTransport::Exchange _exchange;
};

bool HttpCall::isActive() const {
    return _job && _job->isActive();
}

HttpClient::HttpClient(HttpTransport& transport) : _transport(transport) {
    // Creates the first jar, so `_cookies` is never null.
    clearCookies();
}

HttpClient::~HttpClient() = default;

HttpCall HttpClient::send(HttpRequest request, HttpHandler handler) {
    HttpCall call;
    call._job = std::make_shared<HttpCall::Job>(_transport, std::move(request), std::move(handler));
    return call;
}

void HttpClient::setCookie(const QString& url, const QByteArray& setCookieValue) {
    _cookies->setCookiesFromUrl(QNetworkCookie::parseCookies(setCookieValue), QUrl(url));
}

QByteArray HttpClient::cookiesFor(const QString& url) const {
    QByteArrayList pairs;
    // The jar picks the cookies by domain, path and secure flag; two of them give "a=1; b=2".
    for (const QNetworkCookie& cookie : _cookies->cookiesForUrl(QUrl(url)))
        pairs.append(cookie.toRawForm(QNetworkCookie::NameAndValueOnly));
    return pairs.join("; ");
}

void HttpClient::clearCookies() {
    _cookies = std::make_unique<QNetworkCookieJar>();
}

} // namespace tessellor
