import QtQuick
import Tessellor.Style

// One of the pictures of `ImagesClass`.
Item {
    id: root

    property string name
    property color color: Theme.text
    property real size: Theme.iconSize
    // The stroke's width on the grid of 24.
    property real weight: 1.9

    implicitWidth: size
    implicitHeight: size

    Stroke {
        anchors.fill: parent
        path: ImagesClass.paths[root.name] ?? ""
        color: root.color
        weight: root.weight
    }
}
