pragma ComponentBehavior: Bound
import QtQuick
import Tessellor.Style
import Tessellor.Season

SeasonFrame {
    id: root

    required property TradeAnalysis controller

    objectName: "tradeAnalysis"
    page: controller
    choicesTitle: "Players"
    resultsTitle: "Analysis"

    PageFrame {
        visible: !root.controller.showsResults
        buttons: CustomButton {
            objectName: "btnAnalyzeTrade"
            text: enabled ? "Analyze " + root.controller.givenCount + " for " + root.controller.receivedCount
                          : "Tick the players to trade"
            iconName: enabled ? "chart" : ""
            enabled: root.controller.canAnalyze
            chromeColor: Theme.rgb(root.controller.isEven ? Colors.BLUE : Colors.ORANGE)
            textColor: root.controller.isEven ? Theme.text : Theme.background
            onClicked: root.controller.analyze()
        }

        Field {
            label: "Trade with"

            PickerField {
                objectName: "ddlTeam"
                text: root.controller.opponentName
                placeholderText: "Select a team"
                onClicked: root.controller.pickOpponent()
            }
        }
        TradeRosters {
            id: rosters

            wide: root.wide
            titles: ["You give", "You get"]
            counts: [root.controller.givenCount, root.controller.receivedCount]

            RosterCard {
                objectName: "myTeamTable"
                visible: rosters.showsFirst
                title: root.controller.myTeamName
                note: "value to you"
                model: root.controller.myTeamTable
                busy: true
                emptyText: "Valuing your players."
                onToggled: index => root.controller.toggleGiven(index)
            }
            RosterCard {
                objectName: "tradePlayersTable"
                visible: rosters.showsSecond
                title: root.controller.opponentName
                note: "value to them"
                model: root.controller.tradePlayersTable
                busy: true
                emptyText: "Valuing their players."
                onToggled: index => root.controller.toggleReceived(index)
            }
        }
    }
    PageFrame {
        visible: root.controller.showsResults
        centered: root.controller.effects.count === 0

        EmptyState {
            visible: root.controller.effects.count === 0
            busy: true
            title: "Analyzing the trade"
            text: "The rest of the season is played out with both new rosters."
        }
        Repeater {
            model: root.controller.effects

            TradeEffectCard {
                required property int index

                objectName: "effect." + index
                hero: index === 0
            }
        }
    }
}
