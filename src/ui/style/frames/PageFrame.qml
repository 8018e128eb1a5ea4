import QtQuick
import Tessellor.Style

// The root of a page's view: a column of its children, centred on a wide screen, over `buttons` that stay in sight.
// A page whose main list scrolls by itself sets `scrolls: false` and lets that list fill the height.
FocusScope {
    id: root

    property alias scrolls: body.scrolls
    property alias centered: body.centered
    property alias spacing: body.spacing
    // `Theme.formWidth` suits a page that is only a form.
    property real maximumWidth: Theme.pageWidth
    property alias buttons: buttonRow.data
    property bool showsButtons: buttonRow.children.length > 0
    default property alias content: body.content
    readonly property bool wide: width >= Theme.wideWidth

    anchors.fill: parent

    Scroller {
        id: body

        anchors.fill: parent
        anchors.bottomMargin: footer.visible ? footer.height : 0
        padding: root.wide ? Theme.large : Theme.gap
        maximumWidth: root.maximumWidth
    }
    Item {
        id: footer

        anchors.bottom: parent.bottom
        width: root.width
        height: buttonRow.height + 2 * Theme.small
        visible: root.showsButtons

        Divider { width: root.width }
        ButtonRow {
            id: buttonRow

            anchors.centerIn: parent
            width: Math.min(root.maximumWidth, root.width - 2 * body.padding)
        }
    }
}
