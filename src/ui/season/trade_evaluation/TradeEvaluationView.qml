pragma ComponentBehavior: Bound
import QtQuick
import Tessellor.Style
import Tessellor.Season

SeasonFrame {
    id: root

    required property TradeArbitration controller
    readonly property bool hasVerdict: controller.resultHeader !== ""

    objectName: "tradeEvaluation"
    page: controller
    choicesTitle: "Players"
    resultsTitle: "Verdict"

    PageFrame {
        visible: !root.controller.showsResults
        buttons: CustomButton {
            objectName: "btnAnalyzeTrade"
            text: enabled || busy ? "Analyze trade" : "Tick the players to trade"
            iconName: enabled ? "scales" : ""
            busy: root.controller.isEvaluating
            enabled: root.controller.canAnalyze
            chromeColor: Theme.rgb(Colors.BLUE)
            onClicked: root.controller.analyze()
        }

        Columns {
            Field {
                label: "Team 1"

                PickerField {
                    objectName: "txtddlTeam1"
                    text: root.controller.teamNames[0]
                    onClicked: root.controller.pickTeam(0)
                }
            }
            Field {
                label: "Team 2"

                PickerField {
                    objectName: "txtddlTeam2"
                    text: root.controller.teamNames[1]
                    onClicked: root.controller.pickTeam(1)
                }
            }
        }
        TradeRosters {
            id: rosters

            wide: root.wide
            titles: ["Team 1 gives", "Team 2 gives"]
            counts: root.controller.tickCounts

            RosterCard {
                objectName: "team1Table"
                visible: rosters.showsFirst
                title: root.controller.listedTeamNames[0]
                note: "points left this season"
                model: root.controller.team1Table
                onToggled: index => root.controller.toggleTraded(0, index)
            }
            RosterCard {
                objectName: "team2Table"
                visible: rosters.showsSecond
                title: root.controller.listedTeamNames[1]
                note: "points left this season"
                model: root.controller.team2Table
                onToggled: index => root.controller.toggleTraded(1, index)
            }
        }
    }
    PageFrame {
        visible: root.controller.showsResults

        EmptyState {
            objectName: "noVerdict"
            visible: !root.hasVerdict
            busy: root.controller.isEvaluating
            iconName: "scales"
            title: busy ? "Evaluating the trade" : "No verdict"
            text: busy ? "Each provider's projections are tried in turn."
                       : "The league could not be calculated with every provider's projections."
        }
        Card {
            visible: root.hasVerdict
            tint: Theme.rgb(root.controller.passes ? Colors.GREEN : Colors.RED)

            Figure {
                objectName: "resultHeader"
                hero: true
                text: root.controller.resultHeader
                caption: root.controller.isEvaluating ? "so far" : ""
                color: root.controller.passes ? Theme.good : Theme.bad
            }
            CustomPage {
                objectName: "resultLabel"
                horizontalAlignment: Text.AlignHCenter
                text: root.controller.resultLabel
            }
        }
        Repeater {
            model: root.controller.results

            OpinionsCard {
                required property int index

                objectName: "opinions." + index
            }
        }
    }
}
