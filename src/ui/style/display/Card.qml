import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// A rounded panel that stacks its children under an optional title. A `flush` card lets rows reach its edges.
Rectangle {
    id: root

    property string title
    // A quiet text at the right of the title.
    property string note
    property bool flush: false
    // Washes the card with a colour, for the one card that matters most on a page.
    property color tint: "transparent"
    property alias spacing: body.spacing
    default property alias content: body.data
    readonly property int inset: flush ? 0 : Theme.margin

    Layout.fillWidth: true
    implicitHeight: body.y + body.implicitHeight + body.anchors.bottomMargin
    radius: Theme.cardRadius
    color: Theme.surface
    border.color: tint.a > 0 ? Theme.alpha(tint, 0.35) : Theme.hovered
    gradient: tint.a > 0 ? wash : null

    Gradient {
        id: wash

        GradientStop { position: 0; color: Qt.tint(root.color, Theme.alpha(root.tint, 0.3)) }
        GradientStop { position: 1; color: Qt.tint(root.color, Theme.alpha(root.tint, 0.04)) }
    }
    RowLayout {
        id: titleRow

        x: Theme.margin
        y: Theme.margin
        width: root.width - 2 * Theme.margin
        visible: root.title !== ""

        PlainLabel {
            text: root.title
            font: Theme.strongFont
        }
        Caption {
            Layout.fillWidth: false
            text: root.note
        }
    }
    ColumnLayout {
        id: body

        anchors.fill: parent
        anchors.leftMargin: root.inset
        anchors.rightMargin: root.inset
        anchors.topMargin: root.title === "" ? anchors.bottomMargin
                                             : titleRow.y + titleRow.height + (root.flush ? Theme.tiny : Theme.gap)
        anchors.bottomMargin: root.flush ? Theme.small : Theme.margin
        spacing: root.flush ? 0 : Theme.gap
    }
}
