import QtQuick
import Tessellor.Style

// The arrow of a `PickerField`. The whole field takes the tap.
Rectangle {
    id: root

    property bool idle: true

    implicitWidth: 30
    implicitHeight: 30
    radius: Theme.controlRadius - 3
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.rgb(root.idle ? Colors.GRAY : Colors.DARK_GRAY2) }
        GradientStop { position: 1; color: Theme.rgb(Colors.DARK_GRAY17) }
    }

    Icon {
        anchors.centerIn: parent
        name: "down"
        size: 14
        weight: 3
    }
}
