import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessellor.Style

// A single line of input. `secret` masks it.
T.TextField {
    id: root

    property bool secret: false
    property string iconName

    Layout.fillWidth: true
    implicitWidth: 3 * Theme.touchSize
    implicitHeight: Theme.touchSize
    leftPadding: iconName === "" ? Theme.gap : Theme.gap + Theme.iconSize + Theme.small
    rightPadding: Theme.gap
    verticalAlignment: TextInput.AlignVCenter
    opacity: enabled ? 1 : Theme.disabledOpacity
    color: UIIndexes.color("textInputTextColor")
    font: UIIndexes.font("textInputText")
    selectionColor: UIIndexes.color("textInputSelectionColor")
    selectedTextColor: color
    echoMode: secret ? TextInput.Password : TextInput.Normal
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    background: InputSkin { focused: root.activeFocus }

    Icon {
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        name: root.iconName
        color: root.activeFocus ? Theme.accent : Theme.muted
    }
    PlainLabel {
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: root.length === 0 && root.preeditText === ""
        text: root.placeholderText
        color: Theme.muted
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }
}
