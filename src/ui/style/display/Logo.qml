pragma ComponentBehavior: Bound
import QtQuick
import Tessellor.Style

// The app's mark: a T laid from tiles.
Rectangle {
    id: root

    property real size: 32

    implicitWidth: size
    implicitHeight: size
    radius: size * 0.26
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.rgb(Colors.LIGHT_RED3) }
        GradientStop { position: 1; color: Theme.rgb(Colors.DARK_RED) }
    }

    Grid {
        anchors.centerIn: parent
        columns: 3
        spacing: Math.max(1, Math.round(root.size * 0.04))

        Repeater {
            model: [1, 1, 1, 0.16, 1, 0.16, 0.16, 1, 0.16]

            Rectangle {
                required property real modelData

                width: Math.round(root.size * 0.19)
                height: width
                radius: width * 0.22
                color: Theme.alpha(Theme.text, modelData)
            }
        }
    }
}
