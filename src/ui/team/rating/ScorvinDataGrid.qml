pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessellor.Style

// The weekly breakdown. The labels stay in place while the weeks scroll sideways.
Item {
    id: root

    required property RowModel header
    required property RowModel rows
    readonly property int rowHeight: 32
    readonly property int headerHeight: 36
    readonly property int totalWidth: 68
    // The weeks widen to fill a screen that has room for them all.
    readonly property real weekWidth: Math.max(42, (weeks.width - 2 * totalWidth) / Math.max(1, header.count - 2))

    Layout.fillWidth: true
    implicitHeight: labels.height + Theme.small

    Column {
        id: labels

        width: 96

        ColumnTitle {
            width: labels.width
            horizontalAlignment: Text.AlignLeft
            text: "Starter"
        }
        Repeater {
            model: root.rows

            PlainLabel {
                required property var row

                width: labels.width - Theme.tiny
                height: root.rowHeight + (row.isTeam ? Theme.small : 0)
                topPadding: height - root.rowHeight
                verticalAlignment: Text.AlignVCenter
                text: row.position
                font: row.isTeam ? Theme.strongFont : Theme.captionFont
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
    Flickable {
        id: weeks

        anchors.fill: parent
        anchors.leftMargin: labels.width
        contentWidth: cells.width
        interactive: contentWidth > width + 1
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollIndicator.horizontal: ScrollMark {}

        Column {
            id: cells

            Row {
                Repeater {
                    model: root.header

                    ColumnTitle {
                        required property var row

                        width: row.isTotal ? root.totalWidth : root.weekWidth
                        text: row.title
                        color: row.isTotal ? Theme.text : Theme.muted
                    }
                }
            }
            Repeater {
                model: root.rows

                Row {
                    id: line

                    required property int index
                    required property var row

                    objectName: root.objectName + "." + index
                    topPadding: row.isTeam ? Theme.small : 0

                    Repeater {
                        model: line.row.cells

                        PlainLabel {
                            id: cell

                            required property var modelData

                            width: modelData.isTotal ? root.totalWidth : root.weekWidth
                            height: root.rowHeight
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: modelData.text
                            font: Theme.sized(Theme.captionFont.pixelSize, modelData.isTotal ? Font.Bold : Font.Medium)
                            wrapMode: Text.NoWrap

                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: Theme.hairline
                                z: -1
                                radius: Theme.tiny
                                color: cell.modelData.color ?? Theme.background
                            }
                        }
                    }
                }
            }
        }
    }

    component ColumnTitle: PlainLabel {
        height: root.headerHeight
        bottomPadding: Theme.tiny
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignBottom
        color: Theme.muted
        font: Theme.labelFont
    }
}
