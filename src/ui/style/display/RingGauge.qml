import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// A share from 0 to 1 as an open ring around its children, usually a `Figure`.
Item {
    id: root

    property real value: 0
    property color color: Theme.accent
    property real size: 200
    default property alias content: centre.data

    // The ring leaves a quarter open at the bottom.
    function arc(share: real): string {
        const angle = (135 + 270 * share) * Math.PI / 180;
        const end = (12 + 11 * Math.cos(angle)).toFixed(3) + " " + (12 + 11 * Math.sin(angle)).toFixed(3);
        return "M4.222 19.778A11 11 0 " + (share > 2 / 3 ? 1 : 0) + " 1 " + end;
    }

    Layout.alignment: Qt.AlignHCenter
    implicitWidth: size
    implicitHeight: size * 0.88

    Stroke {
        width: root.size
        height: root.size
        path: root.arc(1)
        color: Theme.pressed
        weight: 1.4
    }
    Stroke {
        width: root.size
        height: root.size
        path: root.value > 0 ? root.arc(Math.min(1, root.value)) : ""
        color: root.color
        weight: 1.4
    }
    ColumnLayout {
        id: centre

        x: root.size * 0.14
        y: (root.size - height) / 2
        width: root.size - 2 * x
    }
}
