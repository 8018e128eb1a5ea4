import QtQuick
import Tessellor.Style

// A text on a ground of its own.
PlainLabel {
    id: root

    property color backgroundColor: "transparent"

    verticalAlignment: Text.AlignVCenter

    Rectangle {
        anchors.fill: parent
        z: -1
        color: root.backgroundColor
    }
}
