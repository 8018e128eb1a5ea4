pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Season

// Waiver moves, best first, for a flush card. With an `actionIcon` each ends in a button, named `objectName.index.action`.
ColumnLayout {
    id: root

    property var moves: []
    property string actionIcon
    property string actionText
    property color actionColor: Theme.accent
    property bool actionEnabled: true

    signal acted(int index)

    spacing: 0

    Repeater {
        model: root.moves

        Rectangle {
            id: line

            required property int index
            required property var modelData
            // A bid and a button leave a phone little room for the names.
            readonly property bool isTight: modelData.bid !== "" && root.actionIcon !== "" && width < Theme.formWidth

            objectName: root.objectName + "." + index
            Layout.fillWidth: true
            implicitHeight: content.implicitHeight + 2 * Theme.small + Theme.tiny
            color: index % 2 === 0 ? Theme.stripe : "transparent"

            RowLayout {
                id: content

                anchors.fill: parent
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: root.actionIcon === "" ? Theme.margin : 0
                spacing: line.isTight ? Theme.tiny : Theme.small

                MovePlayers { move: line.modelData }
                ColumnLayout {
                    Layout.fillWidth: false
                    Layout.fillHeight: false
                    spacing: Theme.tiny

                    PlainLabel {
                        objectName: line.objectName + ".value"
                        horizontalAlignment: Text.AlignRight
                        text: line.modelData.value
                        color: line.modelData.isGain ? Theme.good : Theme.muted
                        font: line.isTight ? Theme.strongFont : Theme.titleFont
                        wrapMode: Text.NoWrap
                    }
                    Caption {
                        horizontalAlignment: Text.AlignRight
                        text: line.modelData.points + " pts"
                        wrapMode: Text.NoWrap
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: false
                    Layout.fillHeight: false
                    Layout.minimumWidth: line.isTight ? Theme.large : Theme.touchSize - Theme.gap
                    visible: line.modelData.bid !== ""
                    spacing: Theme.tiny

                    PlainLabel {
                        objectName: line.objectName + ".bid"
                        horizontalAlignment: Text.AlignRight
                        text: line.modelData.bid
                        color: Theme.warning
                        font: line.isTight ? Theme.strongFont : Theme.titleFont
                    }
                    Caption {
                        horizontalAlignment: Text.AlignRight
                        text: "bid"
                    }
                }
                IconButton {
                    objectName: line.objectName + ".action"
                    visible: root.actionIcon !== ""
                    enabled: root.actionEnabled
                    text: root.actionText
                    iconName: root.actionIcon
                    color: root.actionColor
                    onClicked: root.acted(line.index)
                }
            }
        }
    }
}
