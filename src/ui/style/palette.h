#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The named colours, as 0xRRGGBB. Trust the value rather than the name: `VIOLET` is a sky blue, `LIGHT_GRAY8` a red.
/// QML has a `Palette` of its own and knows this one as `Colors`.
namespace tessellor::Palette {
Q_NAMESPACE
QML_NAMED_ELEMENT(Colors)

enum Color {
    BLACK = 0x000000,
    RED = 0xFF0000,
    LIGHT_RED = 0xEE0000,
    LIGHT_RED1 = 0xDA0011,
    LIGHT_RED2 = 0xD00313,
    LIGHT_RED3 = 0xED2226,
    DARK_RED = 0xAA0000,
    DARK_RED1 = 0x88171B,
    DARKER_RED = 0x550000,
    RED1 = 0xDC0011,
    RED2 = 0x88171B,

    BROWN = 0xBF5F00,
    YELLOW = 0xFFFF00,
    LIGHT_YELLOW = 0xCFCF60,
    FAINT_YELLOW = 0x505000,
    DARK_YELLOW = 0x9EA300,

    SKY_BLUE_PURE = 0x00FFFF,
    LIGHT_SKY_BLUE = 0x60CFCF,
    SKY_BLUE = 0x9FFFFF,
    SKY_BLUE1 = 0x99FFFF,
    SKY_BLUE2 = 0xCCFFFF,
    SKY_BLUE3 = 0x6DCCE2,
    BLUE = 0x0000CC,
    LIGHT_BLUE = 0x3F5BE2,
    LIGHT_BLUE1 = 0x4F81BD,

    GREEN = 0x00BB00,
    DARK_GREEN = 0x009900,
    DARKER_GREEN = 0x005500,

    WHITE = 0xFFFFFF,
    GRAY = 0x666666,
    LIGHT_GRAY = 0xDDDDDD,
    LIGHT_GRAY1 = 0xDCDCDC,
    LIGHT_GRAY2 = 0xE6D6D5,
    LIGHT_GRAY3 = 0xC3C3C3,
    LIGHT_GRAY4 = 0x808080,
    LIGHT_GRAY5 = 0x7F7F7F,
    LIGHT_GRAY6 = 0xC3C4C6,
    LIGHT_GRAY7 = 0xD7D8D9,
    LIGHT_GRAY8 = 0xD5686E,
    LIGHT_GRAY9 = 0x777777,
    LIGHTER_GRAY = 0x787878,

    DARK_GRAY = 0x222222,
    DARK_GRAY1 = 0x111111,
    DARK_GRAY2 = 0x464646,
    DARK_GRAY3 = 0x141414,
    DARK_GRAY4 = 0x666666,
    DARK_GRAY5 = 0x9C9C9C,
    DARK_GRAY6 = 0x444444,
    DARK_GRAY7 = 0x262626,
    DARK_GRAY8 = 0x2B2B2B,
    DARK_GRAY9 = 0x555555,
    DARK_GRAY10 = 0x6E6D6D,
    DARK_GRAY11 = 0xE5E6E7,
    DARK_GRAY12 = 0xC7C5C5,
    DARK_GRAY13 = 0x3A3A3A,
    DARK_GRAY14 = 0x252525,
    DARK_GRAY15 = 0x323232,
    DARK_GRAY16 = 0x191919,
    DARK_GRAY17 = 0x333333,

    ORANGE = 0xFFA500,
    DARK_ORANGE = 0x2A1300,
    LIGHT_ORANGE = 0xFF8800,
    DARK_CYAN = 0x19194B,
    PINK = 0xFF00FF,
    LIGHT_PINK = 0xCF60CF,
    VIOLET = 0x00A2E8,
    DARK_PINK = 0xEC4F7B,
    PURPLE = 0xA349A4,
};
Q_ENUM_NS(Color)

} // namespace tessellor::Palette

namespace tessellor {

/// An opaque colour from 0xRRGGBB: what a controller hands to its view.
inline QColor toColor(unsigned rgb) {
    return QColor::fromRgb(rgb);
}

} // namespace tessellor
