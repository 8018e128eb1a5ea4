pragma Singleton
import QtQuick
import Tessellor.Style

// The colours, type scale and spacing of all screens. Sizes are in points; the window scales them to the screen.
QtObject {
    // Grounds, from the page up to what lies on a card.
    readonly property color background: rgb(Colors.DARK_GRAY1)
    readonly property color surface: UIIndexes.color("panelBackgroundColor")
    readonly property color stripe: UIIndexes.color("tableOddRowColor")
    readonly property color raised: UIIndexes.color("tableRowColor3")
    readonly property color line: alpha(text, 0.08)
    readonly property color outline: alpha(text, 0.18)
    readonly property color pressed: alpha(text, 0.1)
    readonly property color hovered: alpha(text, 0.05)
    readonly property color shadow: rgb(Colors.BLACK)

    // Inks.
    readonly property color text: UIIndexes.color("pageTextColor")
    readonly property color muted: alpha(text, 0.6)
    readonly property color faint: rgb(Colors.GRAY)
    readonly property color accent: UIIndexes.color("accountInstTextColor")
    readonly property color brand: rgb(Colors.LIGHT_RED1)
    readonly property color good: rgb(Colors.GREEN)
    readonly property color bad: legible(rgb(Colors.RED))
    readonly property color warning: rgb(Colors.ORANGE)
    readonly property color highlight: alpha(accent, 0.16)

    readonly property font bodyFont: UIIndexes.font("pageText")
    readonly property font captionFont: sized(12, Font.Normal)
    readonly property font labelFont: sized(11, Font.Medium)
    readonly property font strongFont: sized(14, Font.Medium)
    readonly property font titleFont: sized(17, Font.Medium)
    readonly property font headingFont: sized(22, Font.Bold)
    readonly property font figureFont: sized(26, Font.Bold)
    readonly property font heroFont: sized(48, Font.Bold)

    readonly property int hairline: 1
    readonly property int tiny: 4
    readonly property int small: 8
    readonly property int gap: 12
    readonly property int margin: 16
    readonly property int large: 24

    readonly property int controlRadius: 10
    readonly property int cardRadius: 16
    readonly property int touchSize: 44
    readonly property int iconSize: 20
    readonly property int headerHeight: 56
    readonly property int tabBarHeight: 62
    readonly property int formWidth: 420
    readonly property int tallPopupHeight: 680
    readonly property int pageWidth: 720
    // From this width on there is room for two columns.
    readonly property int wideWidth: 600
    // The `Layout.preferredWidth` of things that share a row equally.
    readonly property int equalShare: 1000

    readonly property real disabledOpacity: 0.5
    readonly property int animationTime: 140

    // A colour from 0xRRGGBB, as in `Theme.rgb(Colors.ORANGE)`.
    function rgb(value: int): color {
        return Qt.rgba((value >> 16 & 255) / 255, (value >> 8 & 255) / 255, (value & 255) / 255, 1);
    }

    function alpha(base: color, opacity: real): color {
        return Qt.rgba(base.r, base.g, base.b, opacity);
    }

    // The same hue, light enough to be read on the dark grounds.
    function legible(ink: color): color {
        return Qt.hsla(Math.max(0, ink.hslHue), ink.hslSaturation, Math.max(ink.hslLightness, 0.66), 1);
    }

    // A skin's grey layer in a control's chrome colour: 0xCCCCCC becomes that colour; other greys keep their distance.
    function tinted(grey: int, chrome: color): color {
        const layer = rgb(grey);
        return Qt.rgba(layer.r + chrome.r - 0.8, layer.g + chrome.g - 0.8, layer.b + chrome.b - 0.8, 1);
    }

    function sized(size: int, weight: int): font {
        return Qt.font({ family: "Roboto", pixelSize: size, weight: weight });
    }

    function positionColor(position: string): color {
        const colors = {
            QB: Colors.DARK_PINK, RB: Colors.LIGHT_SKY_BLUE, WR: Colors.VIOLET, TE: Colors.ORANGE,
            K: Colors.LIGHT_PINK, PK: Colors.LIGHT_PINK,
            D: Colors.LIGHT_YELLOW, DEF: Colors.LIGHT_YELLOW, DST: Colors.LIGHT_YELLOW, "D/ST": Colors.LIGHT_YELLOW
        };
        return rgb(colors[position.toUpperCase()] ?? Colors.LIGHT_GRAY3);
    }
}
