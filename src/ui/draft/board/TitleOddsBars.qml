pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// A bar for each team's chance of the title, ranked down two columns. Those of a large league scroll.
Scroller {
    id: root

    required property RowModel bars
    property int barHeight: 5
    readonly property int visibleRows: 7

    Layout.fillWidth: true
    implicitHeight: columnHeight * Math.min(1, visibleRows / grid.rows)
    padding: 0

    GridLayout {
        id: grid

        Layout.fillWidth: true
        flow: GridLayout.TopToBottom
        rows: Math.max(1, Math.ceil(root.bars.count / 2))
        rowSpacing: root.barHeight + 2
        columnSpacing: Theme.margin

        Repeater {
            model: root.bars

            Item {
                id: bar

                required property int index
                required property var row

                objectName: root.objectName + "." + index
                Layout.fillWidth: true
                implicitHeight: probability.height + 3 + root.barHeight

                PlainLabel {
                    width: probability.x - Theme.tiny
                    text: bar.row.teamName
                    color: probability.color
                    font: probability.font
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
                PlainLabel {
                    id: probability

                    anchors.right: parent.right
                    text: bar.row.probability
                    color: bar.row.isMine ? Theme.accent : Theme.text
                    font: bar.row.isMine ? Theme.sized(Theme.captionFont.pixelSize, Font.Bold) : Theme.captionFont
                }
                ProgressBar {
                    anchors.bottom: parent.bottom
                    width: bar.width
                    height: root.barHeight
                    value: bar.row.share
                    barColor: bar.row.color
                }
            }
        }
    }
}
