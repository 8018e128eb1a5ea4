import QtQuick
import Tessellor.Style

Item {
    id: root

    required property TableCell cell

    PositionBadge {
        anchors.centerIn: parent
        width: Math.min(Theme.touchSize, root.width - Theme.tiny)
        text: root.cell.text
    }
}
