pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Season

// A `TickList` of short names as chips under a label. They are named `objectName.index`.
Field {
    id: root

    required property TickList list
    property bool namesPositions: true

    spacing: 0

    Flow {
        id: flow

        Layout.fillWidth: true

        Repeater {
            model: root.list

            Chip {
                required property int index
                required property var row

                objectName: root.objectName + "." + index
                text: row.name
                // The gap is part of the chip, so that the lines of chips need none between them.
                width: Math.min(implicitWidth + rightInset, flow.width)
                rightInset: 6
                rightPadding: rightInset
                color: root.namesPositions ? Theme.positionColor(row.name) : Theme.accent
                selected: row.ticked
                onClicked: root.list.toggle(index)
            }
        }
    }
}
