pragma ComponentBehavior: Bound
import QtQuick
import Tessellor.Style

// Players to tick, named `objectName.index`. Besides "player", "pos" and "ticked" a row may have a "value" or a quieter
// "detail", and a "share" from 0 to 1 for a bar under the name, in its "color".
Card {
    id: root

    required property RowModel model
    property string emptyText: "This team has no players."
    property bool busy: false

    signal toggled(int index)

    flush: true

    EmptyState {
        visible: root.model.count === 0
        busy: root.busy
        iconName: "team"
        text: root.emptyText
    }
    Repeater {
        model: root.model

        TickRow {
            id: line

            required property int index
            required property var row

            objectName: root.objectName + "." + index
            position: row.pos
            text: row.player
            value: row.value ?? row.detail ?? ""
            valueColor: row.value === undefined ? Theme.muted : Theme.text
            ticked: row.ticked
            onClicked: root.toggled(index)

            // Not one of the row's trailing controls, so it names its parent.
            Rectangle {
                parent: line.background
                x: Theme.margin + 34 + Theme.gap
                y: line.height - Theme.small
                width: Math.max(0, line.row.share ?? 0) * (line.width - x - 2 * Theme.touchSize - Theme.large)
                height: 3
                radius: height / 2
                color: line.row.color === undefined ? Theme.accent : Theme.legible(line.row.color)
            }
        }
    }
}
