#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessellor {

inline constexpr qsizetype MAX_INFLATED_BYTES = qsizetype(256) << 20;

/// A plain zlib stream. (`qCompress` puts a length in front, which no peer expects.)
QByteArray zlibCompress(const QByteArray& bytes, int level = 6);
/// Nothing when the stream is damaged, is cut short or would grow beyond `maxBytes`.
std::optional<QByteArray> zlibUncompress(const QByteArray& stream, qsizetype maxBytes = MAX_INFLATED_BYTES);

/// On one line, with padding.
QString toBase64(const QByteArray& bytes);
/// White space is skipped. Nothing when any other character does not belong.
std::optional<QByteArray> fromBase64(const QString& text);

/// Percent-encodes everything but letters, digits and "-._~", as UTF-8: safe anywhere in an address.
QString percentEncoded(const QString& text);
/// Percent-encodes only "&", "#", blanks, control and non-ASCII characters: enough to keep a query value in its place,
/// for peers that expect "+", "/", "=" and "%" as they are.
QString lightlyPercentEncoded(const QString& text);

} // namespace tessellor
