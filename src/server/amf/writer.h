#pragma once

#include "server/amf/markers.h"
#include "server/amf/value.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstdint>

namespace tessellor::amf {

/// Writes values. It never writes a reference: they are optional, and our messages repeat next to nothing.
class Writer {
public:
    /// Bytes, for which version 0 has no form, go out behind a switch to version 3.
    void writeAmf0(const Value& value);
    void writeAmf3(const Value& value);
    /// A version 3 value in a place where version 0 is expected.
    void writeEmbeddedAmf3(const Value& value);

    template <typename Number>
    void writeBigEndian(Number number) {
        _bytes.resize(_bytes.size() + qsizetype{sizeof(Number)});
        qToBigEndian(number, _bytes.data() + _bytes.size() - sizeof(Number));
    }
    /// UTF-8 behind a 16-bit length.
    void writeShortText(const QString& text);
    void writeRaw(const QByteArray& bytes) { _bytes.append(bytes); }
    void write(Marker0 marker) { _bytes.append(static_cast<char>(marker)); }

    const QByteArray& bytes() const { return _bytes; }

private:
    void write(Marker3 marker) { _bytes.append(static_cast<char>(marker)); }
    void writeAmf0Text(const QString& text);
    void writeAmf0Object(const Value& object);
    void writeU29(std::uint32_t value);
    void writeInlineLength(std::size_t length);
    void writeAmf3Bytes(const QByteArray& bytes);
    void writeAmf3Number(double number);
    void writeAmf3Object(const Value& object);

    QByteArray _bytes;
};

} // namespace tessellor::amf
