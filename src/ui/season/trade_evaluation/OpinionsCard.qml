pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Season

// Whom one team gets, and what each provider's projections make of that. The rows are named `objectName.index`.
Card {
    id: root

    required property var row

    title: row.team
    spacing: Theme.small

    TradeSide {
        label: "Gets"
        players: root.row.received
    }
    Divider {}
    RowLayout {
        Caption { text: "Projections" }
        ColumnTitle { text: "Title chance" }
        ColumnTitle { text: "Points" }
    }
    Repeater {
        model: root.row.providers

        RowLayout {
            id: line

            required property int index
            required property var modelData

            objectName: root.objectName + "." + index

            PlainLabel {
                text: line.modelData.provider
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
            Thumb {
                text: line.modelData.winProb ?? ""
                isUp: line.modelData.gainsWinProb ?? false
            }
            Thumb {
                text: line.modelData.points ?? ""
                isUp: line.modelData.gainsPoints ?? false
            }
        }
    }

    component ColumnTitle: Caption {
        Layout.fillWidth: false
        Layout.minimumWidth: 2 * Theme.touchSize
        horizontalAlignment: Text.AlignRight
    }

    // A change, and a thumb that says whether it is for the better. Empty until the provider has been heard.
    component Thumb: Item {
        id: thumb

        property string text
        property bool isUp: false
        readonly property color ink: isUp ? Theme.good : Theme.bad

        implicitWidth: 2 * Theme.touchSize
        implicitHeight: Theme.large

        PlainLabel {
            anchors.right: icon.left
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            text: thumb.text
            color: thumb.ink
            font: Theme.strongFont
        }
        Icon {
            id: icon

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: thumb.text !== ""
            name: thumb.isUp ? "thumbsUp" : "thumbsDown"
            color: thumb.ink
        }
    }
}
