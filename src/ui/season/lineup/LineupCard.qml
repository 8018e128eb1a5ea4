pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// The starters or the bench, each player with his points and his two boxes. The cells of a row are named
// `objectName.index.player`, `.points`, `.start` and `.bench`.
Card {
    id: root

    required property RowModel model
    property string heading

    signal toggled(string playerID, string box)

    flush: true

    RowLayout {
        Layout.topMargin: Theme.tiny
        Layout.bottomMargin: Theme.tiny
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.tiny
        spacing: 0

        PlainLabel {
            text: root.heading
            font: Theme.strongFont
        }
        ColumnTitle {
            horizontalAlignment: Text.AlignRight
            rightPadding: Theme.tiny
            text: "Pts"
        }
        ColumnTitle { text: "Start" }
        ColumnTitle { text: "Bench" }
    }
    EmptyState {
        visible: root.model.count === 0
        iconName: "team"
        text: "All of your players start."
    }
    Repeater {
        model: root.model

        Rectangle {
            id: line

            required property int index
            required property var row
            readonly property bool isTotal: row.isTotal ?? false
            // A slot of one position is told by the player's badge already.
            readonly property string slot: row.required === row.pos || isTotal ? "" : row.required ?? ""

            objectName: root.objectName + "." + index
            Layout.fillWidth: true
            implicitHeight: Theme.touchSize + Theme.tiny
            color: index % 2 === 0 && !isTotal ? Theme.stripe : "transparent"

            Divider {
                width: line.width
                visible: line.isTotal
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.tiny
                spacing: 0

                PositionBadge {
                    Layout.rightMargin: Theme.small
                    text: line.row.pos ?? ""
                }
                ColumnLayout {
                    Layout.fillHeight: false
                    spacing: 0

                    PlainLabel {
                        objectName: line.objectName + ".player"
                        text: line.isTotal ? line.row.required : line.row.player
                        color: line.isTotal || line.row.playerID ? Theme.text : Theme.warning
                        font: Theme.strongFont
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                    }
                    Caption {
                        visible: text !== ""
                        text: [line.slot, line.row.onBye ? "Bye week" : "", line.row.locked ? "Locked" : ""]
                              .filter(part => part !== "").join(" · ")
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                    }
                }
                PlainLabel {
                    objectName: line.objectName + ".points"
                    Layout.fillWidth: false
                    Layout.leftMargin: Theme.tiny
                    Layout.rightMargin: Theme.tiny + (line.isTotal ? 2 * Theme.touchSize : 0)
                    text: line.row.points
                    color: line.isTotal ? Theme.accent : Theme.text
                    font: line.isTotal ? Theme.titleFont : Theme.strongFont
                }
                Repeater {
                    model: line.isTotal ? [] : ["start", "bench"]

                    CustomCheckBox {
                        required property string modelData

                        objectName: line.objectName + "." + modelData
                        enabled: !line.row.locked
                        ticked: line.row[modelData] ?? false
                        onClicked: root.toggled(line.row.playerID ?? "", modelData)
                    }
                }
            }
        }
    }

    component ColumnTitle: Caption {
        Layout.fillWidth: false
        Layout.minimumWidth: Theme.touchSize
        horizontalAlignment: Text.AlignHCenter
        font: Theme.labelFont
    }
}
