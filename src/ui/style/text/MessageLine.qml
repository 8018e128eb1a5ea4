import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// What a form has to say about the last attempt: red for an error, green for progress and success. Empty, it is gone,
// unless it `holdsRoom`: then it keeps the largest room that it has taken, so that the buttons below stay where the
// finger expects them when the text goes.
Rectangle {
    id: root

    property string text
    property bool isError: false
    property bool holdsRoom: false
    readonly property color ink: Theme.rgb(isError ? Colors.RED : Colors.GREEN)
    readonly property real textHeight: content.implicitHeight + 2 * Theme.gap
    property real heldHeight: 0

    function hold() {
        if (holdsRoom && text !== "")
            heldHeight = Math.max(heldHeight, textHeight);
    }

    Layout.fillWidth: true
    implicitHeight: text !== "" ? Math.max(textHeight, heldHeight) : heldHeight
    visible: text !== "" || heldHeight > 0
    radius: Theme.controlRadius
    color: text !== "" ? Theme.alpha(ink, 0.12) : "transparent"
    onTextChanged: hold()
    onTextHeightChanged: hold()

    RowLayout {
        id: content

        x: Theme.gap
        y: Theme.gap
        width: root.width - 2 * Theme.gap
        spacing: Theme.small
        opacity: root.text !== "" ? 1 : 0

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
