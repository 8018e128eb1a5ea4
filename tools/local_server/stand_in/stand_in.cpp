/*
 * Reads paths, parameters and cookies out of raw requests, and runs deferred answers to their end.
 * Pairs are split while still encoded and decoded afterwards, so an encoded separator inside a
 * value does not cut it short.
 */
#include "local_server/stand_in/stand_in.h"

namespace tessellor::local {
namespace {

QString decoded(const QByteArray& bytes) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

/// The value of `key` among "key=value" pairs, still encoded.
std::optional<QByteArray> findPair(const QByteArray& pairs, char separator, const QString& key) {
    for (const QByteArray& pair : pairs.split(separator)) {
        const qsizetype equals = pair.indexOf('=');
        // Trimming removes the space that follows ";" in a Cookie header. The first match wins,
        // and a key without "=" counts as present with an empty value.
        if (decoded((equals < 0 ? pair : pair.first(equals)).trimmed()) == key)
            return equals < 0 ? QByteArray() : pair.sliced(equals + 1);
    }
    return std::nullopt;
}

QByteArray queryOf(const QByteArray& target) {
    const qsizetype mark = target.indexOf('?');
    return mark < 0 ? QByteArray() : target.sliced(mark + 1);
}

} // namespace

QString Request::path() const {
    return decoded(target.split('?').first());
}

std::optional<QString> Request::query(const QString& key) const {
    const auto value = findPair(queryOf(target), '&', key);
    return value ? std::optional(decoded(*value)) : std::nullopt;
}

std::optional<QString> Request::field(const QString& key) const {
    // The query comes first and so wins over the body.
    auto value = findPair(queryOf(target) + '&' + body, '&', key);
    // "+" must become a space before decoding: "a%2Bb+c" gives "a+b c", whereas the other order
    // would lose the real plus.
    return value ? std::optional(decoded(value->replace('+', ' '))) : std::nullopt;
}

std::optional<QString> Request::cookie(const QString& name) const {
    const auto value = findPair(headerValue(headers, "Cookie"), ';', name);
    return value ? std::optional(QString::fromUtf8(*value)) : std::nullopt;
}

Answer finished(Answer answer) {
    // Runs each step on the calling thread. The local pointer keeps the step alive while `answer`
    // is overwritten.
    while (const std::shared_ptr<const Answer::Later> later = answer.later)
        answer = later->then(later->work ? later->work() : QByteArray());
    return answer;
}

} // namespace tessellor::local
