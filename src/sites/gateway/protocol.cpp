#include "sites/gateway/protocol.h"

#include "league/services/global.h"
#include "platform/coerce.h"
#include "platform/encoding.h"
#include "platform/json.h"
#include "server/account_profile.h"

namespace tessellor::gateway {
namespace {

/// Read at each use: the base address comes with the server's environment data, which may arrive late.
QString scriptAddress(const QString& script) {
    const QString& base =
        script == ESPN_SCRIPT ? Global::ESPN_SCRAPPER_SERVER_URL() : Global::CBS_SCRAPPER_SERVER_URL();
    return base + (base.endsWith('/') ? "" : "/") + "scrapper/" + script + ".cgi";
}

/// The dummy first key lets every other begin with "&".
QString query(const std::vector<Key>& keys) {
    QString text = "?1=1";
    for (const Key& key : keys)
        text += '&' + QString(key.name) + '=' + lightlyPercentEncoded(key.value);
    return text;
}

} // namespace

QString address(const QString& script, const std::vector<Key>& keys) {
    return timeStamped(scriptAddress(script) + query(keys));
}

QString snapshotAddress(const std::vector<Key>& keys) {
    return timeStamped(scriptAddress("readsnapshot") + query(keys) + AccountProfile::environment());
}

QString playerFeedAddress(const QString& provider) {
    return scriptAddress("allplayers") + "?provider=" + provider;
}

Key slotKey(int dbLeagueID) {
    return {"a", QString::number(dbLeagueID)};
}

QString lastSeason() {
    return QString::number(Global::CURRENT_YEAR() - 1);
}

QString orNull(const QString& value) {
    return value.isEmpty() ? "null" : value;
}

std::optional<OrderedJson> decode(const QByteArray& answer) {
    return parseOrderedJson(answer.isValidUtf8() ? answer : QString::fromLatin1(answer).toUtf8());
}

std::optional<Error> errorOf(const OrderedJson& answer) {
    const OrderedJson& error = member(answer, "error");
    const OrderedJson& fatalError = member(answer, "fatalError");
    if (error.is_null() && fatalError.is_null())
        return std::nullopt;
    const OrderedJson& retry = member(answer, "retry");
    return Error{toText(error.is_null() ? fatalError : error), toText(fatalError), retry.is_null() || toBool(retry)};
}

QString maskedText(const RetryingRequest::Failure& failure, const QString& script) {
    const QString placeholder = "https://x/x/" + script + ".x?1-1";
    return failure.text().replace(failure.address, placeholder).replace(scriptAddress(script), placeholder);
}

RetryingRequest::Step stepFor(Operation operation) {
    const auto read = [onPayload = std::move(operation.onPayload),
                       onError = std::move(operation.onError)](const QByteArray& text) {
        const std::optional<OrderedJson> answer = decode(text);
        if (!answer)
            return false;
        const std::optional<Error> error = errorOf(*answer);
        if (!error)
            return onPayload(*answer, text);
        onError(*error);
        return true;
    };
    return {.request = [addressNow = std::move(operation.address),
                        timeout = operation.timeout] { return HttpRequest{.url = addressNow(), .timeout = timeout}; },
            .read = read,
            .retry = operation.retry,
            .giveUp = std::move(operation.giveUp)};
}

} // namespace tessellor::gateway
