#pragma once

#include "platform/http.h"
#include "platform/json_fwd.h"
#include "sites/retrying_request.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

/// The maker's gateway signs in to CBS and ESPN for the user, reads the league there and answers in JSON. An address
/// made here carries a session or credentials, so it goes into no log or message.
namespace tessellor::gateway {

// The versions of the gateway's scripts.
inline constexpr auto CBS_SCRIPT = "cbs-0.5";
inline constexpr auto ESPN_SCRIPT = "espn-0.8";

/// A query key: "r" the operation, "s" the session, "l" the site's league, "t" the team, "c" the credentials, "a" our
/// league slot, "y" last season.
struct Key {
    const char* name;
    QString value;
};

/// The keys go in the order given, and the time comes last.
QString address(const QString& script, const std::vector<Key>& keys);
/// What a developer's snapshot mode asks in place of `address`.
QString snapshotAddress(const std::vector<Key>& keys);
/// All players of "cbs", "espn" or "yahoo". It has no time stamp.
QString playerFeedAddress(const QString& provider);

/// The key "a".
Key slotKey(int dbLeagueID);
/// The value of "y".
QString lastSeason();
/// What the gateway expects in place of a session or credentials that we do not have.
QString orNull(const QString& value);

/// Nothing when the answer is not JSON. The gateway passes the sites' texts on as they are, so one that is not UTF-8 is
/// read as Latin-1.
std::optional<OrderedJson> decode(const QByteArray& answer);

/// The gateway's way to say no. It comes with status 200.
struct Error {
    QString text; ///< As received: "error", or else "fatalError".
    QString fatalText;
    bool mayRetry = true;

    /// The form in which error texts are compared.
    QString lowered() const { return text.toLower(); }
};

/// Nothing when the answer is a payload.
std::optional<Error> errorOf(const OrderedJson& answer);

/// The failure in words, with a placeholder where the address of `script` stood.
QString maskedText(const RetryingRequest::Failure& failure, const QString& script);

/// One thing to ask of the gateway, and what becomes of the answer.
struct Operation {
    /// Called for every try, so that a repeat carries the latest session.
    std::function<QString()> address;
    /// Gets the answer decoded and as it came. Returns false, having changed nothing, if it is of no use.
    std::function<bool(const OrderedJson& payload, const QByteArray& text)> onPayload;
    std::function<void(const Error&)> onError;
    /// For transport failures, answers that are not JSON and payloads of no use.
    RetryPolicy retry;
    std::function<void(const RetryingRequest::Failure&)> giveUp;
    Millis timeout = HttpRequest().timeout;
};

RetryingRequest::Step stepFor(Operation operation);

} // namespace tessellor::gateway
