/*
 * Appends values to one growing buffer, choosing the wire form by kind. writeAmf0 and writeAmf3
 * walk lists and objects recursively; the first can hand a value to the second through
 * writeEmbeddedAmf3, and everything inside that value is then version 3. Lengths and names go out
 * before the contents they describe. An Error leaves in the buffer whatever was written before it.
 */
#include "server/amf/writer.h"

#include <cmath>
#include <limits>

namespace tessellor::amf {

namespace {

constexpr qsizetype MAX_SHORT_TEXT = std::numeric_limits<quint16>::max();

// NaN and the infinities fail the range test. Negative zero is refused because an integer would
// lose its sign.
bool fitsInteger(double number) {
    constexpr double LIMIT = U29_RANGE / 2.0;
    const bool isNegativeZero = number == 0 && std::signbit(number);
    return number >= -LIMIT && number < LIMIT && number == std::trunc(number) && !isNegativeZero;
}

} // namespace

void Writer::writeShortText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The limit counts UTF-8 bytes, not characters. It is tested before the cast to 16 bits, which
    // would turn 65536 into 0.
    if (utf8.size() > MAX_SHORT_TEXT)
        throw Error("a name is too long");
    writeBigEndian(static_cast<quint16>(utf8.size()));
    writeRaw(utf8);
}

void Writer::writeAmf0(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null: write(Marker0::Null); break;
    case Value::Kind::Boolean:
        write(Marker0::Boolean);
        writeBigEndian<quint8>(value.toBool() ? 1 : 0);
        break;
    case Value::Kind::Number:
        write(Marker0::Number);
        writeBigEndian(value.toNumber());
        break;
    case Value::Kind::Text: writeAmf0Text(value.toText()); break;
    case Value::Kind::Bytes: writeEmbeddedAmf3(value); break;
    case Value::Kind::Date:
        write(Marker0::Date);
        writeBigEndian(value.toNumber());
        writeBigEndian<qint16>(0); // The reserved time zone.
        break;
    case Value::Kind::List:
        write(Marker0::StrictArray);
        writeBigEndian(static_cast<quint32>(value.items().size()));
        for (const Value& item : value.items())
            writeAmf0(item);
        break;
    case Value::Kind::Object: writeAmf0Object(value); break;
    }
}

void Writer::writeAmf0Text(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // A text of 65535 bytes still takes the short form; one of 65536 needs the 32-bit length.
    if (utf8.size() > MAX_SHORT_TEXT) {
        write(Marker0::LongString);
        writeBigEndian(static_cast<quint32>(utf8.size()));
    } else {
        write(Marker0::String);
        writeBigEndian(static_cast<quint16>(utf8.size()));
    }
    writeRaw(utf8);
}

void Writer::writeAmf0Object(const Value& object) {
    if (object.className().isEmpty()) {
        write(Marker0::Object);
    } else {
        write(Marker0::TypedObject);
        writeShortText(object.className());
    }
    for (const auto& [name, member] : object.members()) {
        writeShortText(name);
        writeAmf0(member);
    }
    // No member count was written, so an empty name and the end marker tell the reader where the
    // object stops.
    writeShortText({});
    write(Marker0::ObjectEnd);
}

void Writer::writeEmbeddedAmf3(const Value& value) {
    write(Marker0::SwitchToVersion3);
    writeAmf3(value);
}

void Writer::writeAmf3(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null: write(Marker3::Null); break;
    case Value::Kind::Boolean: write(value.toBool() ? Marker3::True : Marker3::False); break;
    case Value::Kind::Number: writeAmf3Number(value.toNumber()); break;
    case Value::Kind::Text:
        write(Marker3::String);
        writeAmf3Bytes(value.toText().toUtf8());
        break;
    case Value::Kind::Bytes:
        write(Marker3::ByteArray);
        writeAmf3Bytes(value.toBytes());
        break;
    case Value::Kind::Date:
        write(Marker3::Date);
        // A date has no length, so this number carries only the flag that the value follows
        // inline.
        writeU29(INLINE_VALUE);
        writeBigEndian(value.toNumber());
        break;
    case Value::Kind::List:
        write(Marker3::List);
        writeInlineLength(value.items().size());
        writeAmf3Bytes({}); // No named members.
        for (const Value& item : value.items())
            writeAmf3(item);
        break;
    case Value::Kind::Object: writeAmf3Object(value); break;
    }
}

/// Seven bits a byte, the highest first, each but the last flagged; a fourth byte holds eight.
void Writer::writeU29(std::uint32_t value) {
    constexpr std::uint32_t MORE_FOLLOWS = 0x80;
    constexpr std::uint32_t THREE_BYTE_RANGE = 1U << 21U;
    // Three bytes of 7 bits hold 21 bits. From 1 << 21 on, a fourth byte is needed, and its 8 bits
    // bring the total to 29.
    const int lastBits = value < THREE_BYTE_RANGE ? 7 : 8;
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
        // Leading zero groups are left out, except in the four-byte form, which needs every byte.
        // For 300, shift 14 gives 0 and is skipped, shift 7 gives 2 and is written as 0x82, and
        // the last byte is 0x2C.
        if (value >> shift != 0 || lastBits == 8)
            writeBigEndian(static_cast<quint8>(value >> shift | MORE_FOLLOWS));
    }
    writeBigEndian(static_cast<quint8>(value & ((1U << lastBits) - 1)));
}

// The shift frees the lowest bit for the inline flag, which halves the range of lengths. A length
// of 5 goes out as 11.
void Writer::writeInlineLength(std::size_t length) {
    if (length >= U29_RANGE / 2)
        throw Error("a value is too long");
    writeU29(static_cast<std::uint32_t>(length) << 1U | INLINE_VALUE);
}

void Writer::writeAmf3Bytes(const QByteArray& bytes) {
    writeInlineLength(static_cast<std::size_t>(bytes.size()));
    writeRaw(bytes);
}

void Writer::writeAmf3Number(double number) {
    if (fitsInteger(number)) {
        write(Marker3::Integer);
        // The remainder wraps a negative number into the unsigned range: -1 becomes U29_RANGE - 1.
        writeU29(static_cast<std::uint32_t>(static_cast<int>(number)) % U29_RANGE);
    } else {
        write(Marker3::Double);
        writeBigEndian(number);
    }
}

/// Every member is written as a sealed one, the only form that can carry an empty name.
void Writer::writeAmf3Object(const Value& object) {
    write(Marker3::Object);
    writeU29(static_cast<std::uint32_t>(object.members().size()) << 4U | INLINE_TRAITS | INLINE_VALUE);
    writeAmf3Bytes(object.className().toUtf8());
    // All names precede the first value, and a value is matched to its name by position alone, so
    // both loops must keep the same order.
    for (const auto& [name, member] : object.members())
        writeAmf3Bytes(name.toUtf8());
    for (const auto& [name, member] : object.members())
        writeAmf3(member);
}

} // namespace tessellor::amf
