import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessellor.Style

// Shows the current choice among a few. On `clicked` the controller opens a `DropdownPopup`.
T.Button {
    id: root

    property string placeholderText
    property color statusColor: "transparent"

    Layout.fillWidth: true
    implicitWidth: 3 * Theme.touchSize
    implicitHeight: Theme.touchSize
    leftPadding: Theme.gap
    rightPadding: Theme.touchSize
    opacity: enabled ? 1 : Theme.disabledOpacity
    background: InputSkin {
        focused: root.visualFocus || root.down
        statusColor: root.statusColor
    }
    contentItem: CustomDDLTextInput {
        choice: root.text
        prompt: root.placeholderText
    }

    CustomDDLButton {
        anchors.right: parent.right
        anchors.rightMargin: (root.height - height) / 2
        anchors.verticalCenter: parent.verticalCenter
        idle: root.enabled && !root.down
    }
}
