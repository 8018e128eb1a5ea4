import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Season

// The player to add over the one to drop.
GridLayout {
    id: root

    required property var move

    Layout.fillHeight: false
    columns: 2
    columnSpacing: Theme.tiny
    rowSpacing: Theme.tiny

    Icon {
        name: "plus"
        size: Theme.gap
        weight: 4
        color: Theme.good
    }
    PlayerLine {
        position: root.move.pos ?? ""
        text: root.move.added ?? ""
    }
    Icon {
        name: "minus"
        size: Theme.gap
        weight: 4
        color: Theme.bad
    }
    PlayerLine {
        position: root.move.droppedPos ?? ""
        text: root.move.dropped ?? ""
        quiet: true
    }
}
