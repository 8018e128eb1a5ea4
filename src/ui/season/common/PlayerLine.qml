import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// A player: his position, his name and perhaps a quiet detail.
RowLayout {
    id: root

    property string position
    property string text
    property string detail
    property bool quiet: false

    Layout.fillHeight: false
    spacing: Theme.small

    PositionBadge {
        text: root.position
        opacity: root.quiet ? 0.7 : 1
    }
    PlainLabel {
        text: root.text
        color: root.quiet ? Theme.muted : Theme.text
        font: root.quiet ? Theme.bodyFont : Theme.strongFont
        elide: Text.ElideRight
        maximumLineCount: 2
    }
    Caption {
        Layout.fillWidth: false
        visible: text !== ""
        text: root.detail
        lineHeight: 1
    }
}
