import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Season

// What a trade does for one team. The user's own card is the `hero`.
Card {
    id: root

    required property var row
    property bool hero: false
    readonly property color ink: row.isGain ? Theme.good : Theme.bad

    title: row.team
    tint: hero ? ink : "transparent"

    ColumnLayout {
        spacing: 0

        Caption {
            horizontalAlignment: Text.AlignHCenter
            text: root.row.change.label
        }
        Figure {
            objectName: root.objectName + ".change"
            hero: root.hero
            text: (root.row.isGain ? "+" : "") + root.row.change.figure
            color: root.ink
        }
    }
    ValueBar {
        label: root.row.before.label
        text: root.row.before.figure
        share: root.row.before.share
        color: Theme.muted
    }
    ValueBar {
        label: root.row.after.label
        text: root.row.after.figure
        share: root.row.after.share
        color: root.ink
    }
    Divider {}
    TradeSide {
        label: "Gets"
        players: root.row.received
    }
}
