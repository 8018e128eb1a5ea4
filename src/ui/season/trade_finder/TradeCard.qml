import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Season

// One trade that the finder lists: with whom, what it does for both teams, and who changes hands.
Card {
    id: root

    required property var row
    property bool offersSending: false

    signal sendRequested

    spacing: Theme.small

    RowLayout {
        spacing: Theme.gap

        PlainLabel {
            Layout.fillWidth: false
            text: root.row.myTeamImprovement
            color: Theme.good
            font: Theme.headingFont
        }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: 0

            PlainLabel {
                text: root.row.otherTeamName
                font: Theme.strongFont
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
            Caption {
                text: root.row.otherTeamImprovement + " for them"
                color: root.row.hurtsOtherTeam ? Theme.bad : Theme.good
            }
        }
        QuietButton {
            objectName: root.objectName + ".send"
            visible: root.offersSending
            horizontalPadding: Theme.gap
            text: "Offer"
            textColor: Theme.accent
            onClicked: root.sendRequested()
        }
    }
    Divider {}
    TradeSide {
        label: "Get"
        players: root.row.received
    }
    TradeSide {
        label: "Give"
        players: root.row.given
        quiet: true
    }
}
