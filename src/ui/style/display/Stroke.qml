import QtQuick
import QtQuick.Shapes
import Tessellor.Style

// An SVG path on a grid of 24 by 24, stroked with round ends and scaled to the item's width.
Item {
    id: root

    property alias path: svg.path
    property color color: Theme.text
    property real weight: 2

    Shape {
        width: 24
        height: 24
        scale: root.width / 24
        transformOrigin: Item.TopLeft
        antialiasing: true
        visible: svg.path !== ""

        ShapePath {
            strokeColor: root.color
            strokeWidth: root.weight
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin

            PathSvg { id: svg }
        }
    }
}
