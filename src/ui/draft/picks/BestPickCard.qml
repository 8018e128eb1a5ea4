import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Draft

// Whose turn it is, the best candidate and the need by position. Its height stays the same whatever it holds, so that
// the lists under it never move away from a finger.
Card {
    id: root

    required property DraftPickPage page
    property bool wide: false
    readonly property bool hasBest: page.recommendations.count > 0
    readonly property var best: page.best

    tint: page.isMyTurn ? Theme.accent : "transparent"
    spacing: Theme.small

    RowLayout {
        Layout.fillHeight: false
        Layout.minimumHeight: Theme.large
        spacing: Theme.small

        Badge {
            objectName: "pickText"
            text: root.page.pickText
            ink: root.page.isMyTurn ? Theme.text : Theme.accent
        }
        PlainLabel {
            objectName: "turnText"
            text: root.page.turnText
            font: Theme.strongFont
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
        Spinner { visible: root.page.isEvaluating }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: root.wide ? 270 : 140

        RowLayout {
            id: headline

            width: parent.width
            visible: root.hasBest
            spacing: Theme.gap

            ColumnLayout {
                spacing: 0

                Heading {
                    objectName: "bestName"
                    text: root.best.name ?? ""
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
                Caption {
                    text: "Your best pick: " + [root.best.pos, root.best.nflTeam].filter(Boolean).join(", ")
                    wrapMode: Text.NoWrap
                }
            }
            Figure {
                objectName: "bestChance"
                Layout.fillWidth: false
                Layout.preferredWidth: root.wide ? 160 : 96
                hero: root.wide
                alignment: Text.AlignRight
                text: root.best.win ?? ""
                caption: "to win the league"
            }
        }
        NeedChart {
            objectName: "columnChart"
            anchors.fill: parent
            anchors.topMargin: headline.height + Theme.tiny
            columns: root.page.needColumns
        }
        CustomPage {
            anchors.fill: parent
            visible: !root.hasBest
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: root.page.emptyText
            color: Theme.muted
        }
    }
}
