import QtQuick
import QtQuick.Templates as T
import Tessellor.Style

// The close button of a title bar, in the title's colour. It looks the same when it is disabled.
T.Button {
    id: root

    property color color: Theme.text
    readonly property bool lit: hovered && !down

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    hoverEnabled: enabled
    text: "Close"

    Rectangle {
        anchors.centerIn: parent
        width: 28
        height: 28
        radius: height / 2
        color: root.lit ? Theme.alpha(Theme.text, 0.85) : Theme.alpha(root.color, root.down ? 0.22 : 0.1)
        border.width: root.visualFocus ? Theme.hairline : 0
        border.color: root.color

        Icon {
            anchors.centerIn: parent
            name: "close"
            size: 16
            weight: 2.4
            color: root.lit ? Theme.shadow : root.color
        }
    }
}
