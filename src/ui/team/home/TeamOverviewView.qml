pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Team

PageFrame {
    id: root

    required property Home controller

    objectName: "teamOverview"

    Card {
        tint: Theme.accent

        PlainLabel {
            objectName: "myTeamName"
            horizontalAlignment: Text.AlignHCenter
            text: root.controller.myTeamName
            font: Theme.strongFont
        }
        Caption {
            objectName: "lineupNote"
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            text: root.controller.lineupNote
            color: Theme.warning
        }
        RingGauge {
            size: root.wide ? 280 : 240
            value: root.controller.championshipShare

            Icon {
                Layout.alignment: Qt.AlignHCenter
                name: "trophy"
                size: Theme.large
                color: Theme.warning
            }
            Figure {
                objectName: "winChampionship"
                hero: true
                text: root.controller.winChampionship
                caption: root.controller.seasonProbPanelTitle
            }
        }
        Columns {
            Figure {
                objectName: "playOffResults"
                visible: root.controller.hasPlayoffs
                text: root.controller.playOffResults
                caption: "to make the playoffs"
            }
            Figure {
                objectName: "projFP"
                text: root.controller.projFP
                caption: "points in week " + root.controller.week
            }
        }
        Divider { visible: laterSeasons.visible }
        RowLayout {
            id: laterSeasons

            objectName: "laterSeasons"
            visible: root.controller.laterSeasons.count > 0
            spacing: Theme.gap

            Repeater {
                model: root.controller.laterSeasons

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
    // A wide screen has room for both lists.
    SegmentedControl {
        objectName: "view"
        visible: !root.wide
        options: ["Standings", "Rosters"]
        currentIndex: root.controller.showsRoster ? 1 : 0
        onChosen: index => root.controller.showsRoster = index === 1
    }
    Columns {
        stacked: !root.wide

        Card {
            visible: root.wide || !root.controller.showsRoster
            title: root.controller.teamStandings
            flush: true

            Caption {
                objectName: "standingsNote"
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.bottomMargin: Theme.tiny
                visible: text !== ""
                text: root.controller.standingsNote
            }
            DataTable {
                objectName: "allTeams"
                model: root.controller.allTeams
                rowHeight: Theme.touchSize - Theme.tiny
                emptyText: "The standings appear once the league has loaded."
                columns: [
                    TableColumn { key: "name"; title: "Team" },
                    TableColumn { key: "sum"; title: root.controller.standingsUnit; kind: TableColumn.Numeric }
                ]
            }
        }
        Card {
            visible: root.wide || root.controller.showsRoster
            flush: true

            PickerField {
                objectName: "teamPicker"
                Layout.margins: Theme.tiny
                Layout.leftMargin: Theme.gap
                Layout.rightMargin: Theme.gap
                text: root.controller.teamName
                onClicked: root.controller.pickTeam()
            }
            DataTable {
                objectName: "roster"
                model: root.controller.roster
                rowHeight: Theme.touchSize - Theme.tiny
                emptyText: "This team has no players."
                emptyIconName: "team"
                columns: [
                    TableColumn { key: "pos"; title: "Pos"; kind: TableColumn.Position },
                    TableColumn { key: "name"; title: "Player" },
                    TableColumn { key: "week"; title: "Wk " + root.controller.week; kind: TableColumn.Numeric; width: 40 },
                    TableColumn { key: "total"; title: "Season"; kind: TableColumn.Numeric }
                ]
            }
        }
    }
}
