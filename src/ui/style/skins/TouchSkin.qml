import QtQuick
import QtQuick.Templates as T
import Tessellor.Style

// The ground of a control that has no face of its own: it only answers the pointer and the keyboard focus.
Rectangle {
    required property T.AbstractButton button

    radius: Theme.controlRadius
    color: button.down ? Theme.pressed : button.hovered ? Theme.hovered : "transparent"
    border.width: button.visualFocus ? Theme.hairline : 0
    border.color: Theme.accent
}
