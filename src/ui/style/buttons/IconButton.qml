import QtQuick
import QtQuick.Templates as T
import Tessellor.Style

// A round button that shows only an icon. Its `text` is for screen readers.
T.Button {
    id: root

    property string iconName
    property color color: Theme.text

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    hoverEnabled: enabled
    opacity: enabled ? 1 : Theme.disabledOpacity
    background: TouchSkin {
        button: root
        radius: height / 2
    }

    Icon {
        anchors.centerIn: parent
        name: root.iconName
        color: root.color
    }
}
