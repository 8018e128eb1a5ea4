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
    contentItem: PlainLabel {
        verticalAlignment: Text.AlignVCenter
        text: root.text === "" ? root.placeholderText : root.text
        color: root.text === "" ? Theme.muted : UIIndexes.color("pullDownTextColor")
        font: UIIndexes.font("pullDownText")
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }

    Rectangle {
        anchors.right: parent.right
        anchors.rightMargin: 7
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        radius: Theme.controlRadius - 3
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.rgb(Colors.GRAY), root.down ? 0.2 : 0.5) }
            GradientStop { position: 1; color: Theme.rgb(Colors.DARK_GRAY17) }
        }

        Icon {
            anchors.centerIn: parent
            name: "down"
            size: 14
            weight: 3
        }
    }
}
