import QtQuick
import QtQuick.Templates as T
import Tessellor.Style

// A check box with an optional label. It does not tick itself: the controller answers `clicked` with a new `ticked`.
T.Button {
    id: root

    property bool ticked: false

    implicitWidth: text === "" ? Theme.touchSize : leftPadding + implicitContentWidth
    implicitHeight: Math.max(Theme.touchSize, implicitContentHeight)
    leftPadding: box.width + Theme.gap
    hoverEnabled: enabled
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.CheckBox
    Accessible.checked: ticked
    contentItem: PlainLabel {
        verticalAlignment: Text.AlignVCenter
        text: root.text
        color: UIIndexes.color("checkBoxFontColor")
        font: UIIndexes.font("checkBox")
    }

    CheckBoxSkin {
        id: box

        x: root.text === "" ? (root.width - width) / 2 : 0
        anchors.verticalCenter: parent.verticalCenter
        button: root
        ticked: root.ticked
    }
}
