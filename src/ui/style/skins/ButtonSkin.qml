import QtQuick
import QtQuick.Templates as T
import Tessellor.Style

// The face of a push button: grey layers that change with its state, tinted with its chrome colour.
Rectangle {
    id: root

    required property T.AbstractButton button
    required property color chromeColor
    readonly property var look: button.down ? { top: 0xAAAAAA, bottom: 0x929496, highlight: 0.12 }
                              : button.hovered ? { top: 0xBBBDBD, bottom: 0x9FA0A1, highlight: 0.22 }
                              : { top: 0xDCDCDC, bottom: 0xCCCCCC, highlight: 0.16 }

    radius: Theme.controlRadius
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.tinted(root.look.top, root.chromeColor) }
        GradientStop { position: 1; color: Theme.tinted(root.look.bottom, root.chromeColor) }
    }

    // A sheen that draws blue faces towards the accent and leaves warm ones alone.
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.alpha(Theme.accent, 0.55 * Math.max(0, root.chromeColor.b - root.chromeColor.r))
        border.color: Theme.alpha(Theme.text, root.button.visualFocus ? 1 : root.look.highlight)
    }
}
