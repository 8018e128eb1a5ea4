/*
 * Converts bytes and text to and from the forms used on the wire: zlib streams, Base64 and
 * percent-encoding. The functions share no state and need no order of calls. The two decoders
 * report bad input by returning nothing, while zlibCompress throws when zlib refuses.
 */
#include "platform/encoding.h"

#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <new>

namespace tessellor {

QByteArray zlibCompress(const QByteArray& bytes, int level) {
    // compressBound gives the worst case, so one compress2 call is enough. That call then
    // overwrites `size` with the real length, which the truncation below relies on.
    uLongf size = compressBound(bytes.size());
    QByteArray stream(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData()),
                  bytes.size(), level) != Z_OK)
        throw std::bad_alloc();
    stream.truncate(static_cast<qsizetype>(size));
    return stream;
}

std::optional<QByteArray> zlibUncompress(const QByteArray& stream, qsizetype maxBytes) {
    z_stream state{};
    state.next_in = reinterpret_cast<const Bytef*>(stream.constData());
    state.avail_in = static_cast<uInt>(stream.size());
    if (inflateInit(&state) != Z_OK)
        return std::nullopt;
    const auto release = qScopeGuard([&] { inflateEnd(&state); });

    QByteArray bytes;
    qsizetype produced = 0;
    int result = Z_OK;
    // A stream cut short leaves inflate without input, so it stops returning Z_OK and the loop
    // ends. The buffer starts at 656 bytes for a 100-byte stream and doubles to 1312 if that fills
    // up.
    while (result == Z_OK && produced <= maxBytes) {
        // The one byte beyond the cap tells a stream that just fits from one that does not.
        bytes.resize(std::min(std::max(produced * 2, stream.size() * 4 + 256), maxBytes + 1));
        state.next_out = reinterpret_cast<Bytef*>(bytes.data() + produced);
        state.avail_out = static_cast<uInt>(bytes.size() - produced);
        result = inflate(&state, Z_NO_FLUSH);
        produced = static_cast<qsizetype>(state.total_out);
    }
    if (result != Z_STREAM_END || produced > maxBytes)
        return std::nullopt;
    bytes.truncate(produced);
    return bytes;
}

QString toBase64(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

std::optional<QByteArray> fromBase64(const QString& text) {
    const QByteArray letters = text.simplified().remove(' ').toLatin1();
    auto result = QByteArray::fromBase64Encoding(letters, QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return std::move(result.decoded);
}

QString percentEncoded(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

QString lightlyPercentEncoded(const QString& text) {
    QByteArray encoded;
    for (const char c : text.toUtf8()) {
        const auto code = static_cast<unsigned char>(c);
        // Works byte by byte on UTF-8, so "é" becomes "%C3%A9" and a blank "%20". A "%" passes
        // unchanged, so text that is encoded already is not encoded twice.
        if (code <= ' ' || code > '~' || c == '&' || c == '#')
            encoded += '%' + QByteArray(1, c).toHex().toUpper();
        else
            encoded += c;
    }
    return QString::fromLatin1(encoded);
}

} // namespace tessellor
