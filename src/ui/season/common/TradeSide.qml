pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Season

// The players who go one way in a trade, after a word that says which.
RowLayout {
    id: root

    property string label
    property var players: []
    property bool quiet: false

    Layout.fillHeight: false
    spacing: Theme.small

    SectionHeading {
        Layout.fillWidth: false
        Layout.minimumWidth: Theme.touchSize - Theme.small
        Layout.alignment: Qt.AlignTop
        text: root.label
    }
    ColumnLayout {
        spacing: 6

        PlainLabel {
            visible: root.players.length === 0
            text: "Nobody"
            color: Theme.muted
        }
        Repeater {
            model: root.players

            PlayerLine {
                required property var modelData

                position: modelData.pos
                text: modelData.player
                detail: modelData.detail ?? ""
                quiet: root.quiet
            }
        }
    }
}
