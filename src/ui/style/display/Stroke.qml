import QtQuick
import QtQuick.Shapes
import Tessellor.Style

// An SVG path on a grid of 24 by 24, stroked with round ends and scaled to the item's width.
Item {
    id: root

    property alias path: svg.path
    property color color: Theme.text
    property real weight: 2
    readonly property real unit: width / 24

    Shape {
        readonly property string look: root.path + root.color + root.weight

        anchors.fill: parent
        antialiasing: true
        // Without a graphics card, Qt 6.4 draws a shape that is scrolled wholly out of sight as if nothing clipped it.
        layer.enabled: GraphicsInfo.api === GraphicsInfo.Software
        layer.smooth: true
        visible: svg.path !== ""
        // That layer misses changes of its shape, so it is made anew.
        onLookChanged: {
            if (layer.enabled) {
                layer.enabled = false;
                layer.enabled = true;
            }
        }

        ShapePath {
            // Scaling the item instead would show the straight pieces that a graphics card cuts a curve into.
            scale: Qt.size(root.unit, root.unit)
            strokeColor: root.color
            strokeWidth: root.weight * root.unit
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin

            PathSvg { id: svg }
        }
    }
}
