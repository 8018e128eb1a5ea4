import QtQuick
import Tessellor.Style

// Shows that work of unknown length goes on.
Stroke {
    id: root

    property real size: Theme.large

    implicitWidth: size
    implicitHeight: size
    path: "M12 3a9 9 0 1 1 -9 9"
    color: Theme.accent
    weight: 2.5

    RotationAnimation on rotation {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: root.visible
    }
}
