pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Team
import Tessellor.Season

SeasonFrame {
    id: root

    required property StartingLineUpReco controller

    objectName: "lineup"
    page: controller

    PageFrame {
        showsButtons: root.controller.setLineupLabel !== ""
        buttons: CustomMajorButton {
            objectName: "btnSetLineup"
            text: root.controller.setLineupLabel
            iconName: "send"
            busy: root.controller.isSending
            enabled: !root.controller.isSending
            onClicked: root.controller.setLineup()
        }

        Card {
            tint: Theme.accent

            Figure {
                objectName: "lineupTotal"
                hero: true
                text: root.controller.total
                caption: "points from this lineup in week " + root.controller.week
            }
        }
        Columns {
            stacked: !root.wide

            LineupCard {
                objectName: "starters"
                heading: "Starters"
                model: root.controller.lineupRecsList
                onToggled: (playerID, box) => root.controller.toggle(playerID, box)
            }
            LineupCard {
                objectName: "bench"
                heading: "Bench"
                model: root.controller.benchLineupRecsList
                onToggled: (playerID, box) => root.controller.toggle(playerID, box)
            }
        }
        Card {
            objectName: "chances"
            title: root.controller.myTeamName

            Caption {
                objectName: "chancesNote"
                visible: text !== ""
                text: root.controller.chancesNote
                color: Theme.warning
            }
            GridLayout {
                columns: root.wide ? -1 : 3
                columnSpacing: Theme.small
                rowSpacing: Theme.gap

                Repeater {
                    model: root.controller.chances

                    Figure {
                        required property var row

                        text: row.chance
                        caption: row.title
                    }
                }
            }
        }
        Repeater {
            model: root.controller.matchups

            FantasyPointsVsTeams { objectName: "matchup" }
        }
    }
}
