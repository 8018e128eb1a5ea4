#pragma once

#include "platform/http.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tessellor::local {

/// A request as the peer sees it.
struct Request {
    QByteArray method = "GET";
    QByteArray target; ///< Path and query, exactly as they were sent.
    HttpHeaders headers;
    QByteArray body;
    QString peer = {}; ///< The caller's address on a real socket; empty on a virtual network.

    QString path() const;
    /// The decoded value of a query key. A "+" stays a "+".
    std::optional<QString> query(const QString& key) const;
    /// The same with "+" read as a blank, as web forms send it. It is looked for in the query, then in the body.
    std::optional<QString> field(const QString& key) const;
    std::optional<QString> cookie(const QString& name) const;
};

struct Answer {
    /// Work that would hold up every other request, such as a password's hash. `work` may run on another thread and
    /// must touch nothing shared; the answer is what `then`, back on the server's thread, makes of its result. Work of
    /// a higher `priority` starts first when the workers are all busy. Work that makes a large answer is `isBulk`: it
    /// runs in order of arrival on a few workers of its own, and may wait there, leaving the others to the rest.
    /// Without `work`, `then` is called with nothing once `delay` has passed, on the server's thread.
    struct Later {
        std::function<QByteArray()> work;
        std::function<Answer(const QByteArray&)> then;
        int priority = 0;
        bool isBulk = false;
    };

    enum Delivery {
        Whole,
        Truncated, ///< The headers announce the whole body, half of it is sent, and the connection closes.
        HangUp,    ///< The connection closes without a byte.
        Silence,   ///< The connection stays open and nothing comes.
        Refused,   ///< No connection comes about. A real socket can only hang up instead.
    };

    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    HttpHeaders headers;
    Millis delay{0}; ///< Before the answer goes out, or before the work of `later` begins.
    Delivery delivery = Whole;
    /// When set, the rest is not the answer yet.
    std::shared_ptr<const Later> later;

    static Answer text(const QByteArray& content) { return {.body = content}; }
    static Answer json(const QByteArray& content) { return {.contentType = "application/json", .body = content}; }
    static Answer xml(const QByteArray& content) { return {.contentType = "text/xml; charset=utf-8", .body = content}; }
    static Answer html(const QByteArray& content) {
        return {.contentType = "text/html; charset=utf-8", .body = content};
    }
    static Answer error(int code, const QByteArray& content) { return {.status = code, .body = content}; }
    static Answer redirect(const QByteArray& location) { return {.status = 302, .headers = {{"Location", location}}}; }
};

/// Plays one of the app's peers.
using StandIn = std::function<Answer(const Request&)>;

/// The whole answer, with any work that it waits for done on this thread.
Answer finished(Answer answer);

} // namespace tessellor::local
