import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// What a form has to say about the last attempt: red for an error, green for progress and success. Empty, it is gone.
Rectangle {
    id: root

    property string text
    property bool isError: false
    readonly property color ink: Theme.rgb(isError ? Colors.RED : Colors.GREEN)

    Layout.fillWidth: true
    implicitHeight: content.implicitHeight + 2 * Theme.gap
    visible: text !== ""
    radius: Theme.controlRadius
    color: Theme.alpha(ink, 0.12)

    RowLayout {
        id: content

        x: Theme.gap
        y: Theme.gap
        width: root.width - 2 * Theme.gap
        spacing: Theme.small

        Icon {
            name: root.isError ? "error" : "info"
            color: root.ink
        }
        PlainLabel {
            text: root.text
            color: root.isError ? Theme.legible(root.ink) : root.ink
        }
    }
}
