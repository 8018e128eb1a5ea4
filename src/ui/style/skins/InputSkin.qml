import QtQuick
import Tessellor.Style

// The box of a text field, a picker or a stepper.
Rectangle {
    property bool focused: false
    // A set-up value's status colour, which then fills the box.
    property color statusColor: "transparent"

    radius: Theme.controlRadius
    color: statusColor.a > 0 ? statusColor : Theme.alpha(UIIndexes.color("textInputBackgroundColor"), 0.18)
    border.width: focused || UIIndexes.flag("textInputBorderVisible") ? Theme.hairline : 0
    border.color: focused ? Theme.accent : Theme.alpha(UIIndexes.color("textInputBorderColor"), 0.14)
}
