#pragma once

#include <cstdint>

namespace tessellor::amf {

/// The byte that opens a value in version 0.
enum class Marker0 : std::uint8_t {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0A,
    Date = 0x0B,
    LongString = 0x0C,
    Unsupported = 0x0D,
    XmlDocument = 0x0F,
    TypedObject = 0x10,
    SwitchToVersion3 = 0x11,
};

/// The byte that opens a value in version 3.
enum class Marker3 : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    List = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
    IntVector = 0x0D,
    UintVector = 0x0E,
    DoubleVector = 0x0F,
    ObjectVector = 0x10,
    Dictionary = 0x11,
};

/// Version 3 writes integers and lengths in one to four bytes, which hold 29 bits.
inline constexpr std::uint32_t U29_RANGE = 1U << 29U;

/// The lowest bit of a version 3 header: the content follows. When clear, the other bits index an earlier value.
inline constexpr std::uint32_t INLINE_VALUE = 0b0001;
/// Further bits of an object's header.
inline constexpr std::uint32_t INLINE_TRAITS = 0b0010;
inline constexpr std::uint32_t EXTERNALIZABLE = 0b0100;
inline constexpr std::uint32_t DYNAMIC = 0b1000;

} // namespace tessellor::amf
