import QtQuick
import QtQuick.Templates as T
import Tessellor.Style

// The box and the tick of a check box. An empty box is only outlined, so that the ticked ones stand out in a column.
Rectangle {
    id: root

    required property T.AbstractButton button
    required property bool ticked
    readonly property color chromeColor: UIIndexes.color("checkBoxBackgroundColor")
    readonly property int grey: button.down ? 0xAAAAAA : button.hovered ? 0xBBBDBD : 0xCCCCCC
    readonly property color face: Theme.tinted(grey, chromeColor)

    implicitWidth: 22
    implicitHeight: 22
    radius: 6
    color: Theme.alpha(face, ticked ? 1 : button.down ? 0.3 : 0.04)
    border.width: 1.5
    border.color: button.visualFocus ? Theme.accent : Theme.alpha(face, ticked ? 1 : 0.4)

    Icon {
        anchors.centerIn: parent
        visible: root.ticked
        name: "check"
        size: 17
        weight: 3.5
        color: UIIndexes.color("checkBoxTickColor")
    }
}
