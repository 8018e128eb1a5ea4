pragma ComponentBehavior: Bound
import QtQuick
import Tessellor.Style

// The need by position: for each, a column between the chance of the title with its best player and its name.
Item {
    id: root

    required property RowModel columns

    Row {
        Repeater {
            model: root.columns

            Item {
                id: column

                required property int index
                required property var row

                objectName: root.objectName + "." + index
                width: root.width / Math.max(1, root.columns.count)
                height: root.height

                PlainLabel {
                    id: label

                    anchors.bottom: bar.top
                    anchors.bottomMargin: 2
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: column.row.label
                    font: Theme.labelFont
                }
                Rectangle {
                    id: bar

                    readonly property real room: column.height - label.height - name.height - Theme.small

                    anchors.bottom: name.top
                    anchors.bottomMargin: Theme.tiny
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(column.width * 0.6, Math.max(Theme.large, column.height * 0.4))
                    height: Theme.tiny + (room - Theme.tiny) * column.row.share
                    radius: Theme.tiny
                    color: column.row.color
                    border.color: Theme.outline
                    opacity: 0.85
                }
                PlainLabel {
                    id: name

                    anchors.bottom: parent.bottom
                    width: column.width
                    horizontalAlignment: Text.AlignHCenter
                    text: column.row.posName
                    color: Theme.muted
                    font: Theme.labelFont
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
            }
        }
    }
}
