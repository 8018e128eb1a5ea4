import QtQuick
import Tessellor.Style

// An icon, or a few letters, on a tinted square.
Rectangle {
    id: root

    property string iconName
    property string text
    property color ink: Theme.accent
    property real size: 36

    implicitWidth: size
    implicitHeight: size
    radius: size * 0.28
    color: Theme.alpha(ink, 0.16)

    Icon {
        anchors.centerIn: parent
        name: root.iconName
        color: root.ink
        size: Math.round(root.size * 0.28) * 2
    }
    PlainLabel {
        anchors.centerIn: parent
        text: root.text
        color: root.ink
        font: Theme.sized(root.size * 0.3, Font.Bold)
    }
}
