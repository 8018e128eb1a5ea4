import QtQuick
import Tessellor.Style

Item {
    id: root

    required property TableCell cell

    // As wide as its text needs, so that "DEF-ST" shows whole, and no narrower than a short position's pill.
    PositionBadge {
        anchors.centerIn: parent
        width: Math.min(Math.max(implicitWidth, Theme.touchSize - 2 * Theme.tiny), root.width)
        text: root.cell.text
    }
}
