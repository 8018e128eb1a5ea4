pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Season

SeasonFrame {
    id: root

    required property TradeRecommendations controller
    readonly property int found: controller.recommendations.count

    objectName: "tradeFinder"
    page: controller
    choicesTitle: "Search"
    resultsTitle: found > 0 ? "Trades (" + found + ")" : "Trades"

    PageFrame {
        visible: !root.controller.showsResults
        buttons: CustomMajorButton {
            objectName: "btnToStartTradeRec"
            text: "Find trades"
            iconName: "search"
            onClicked: root.controller.showNotificationPopup()
        }

        Columns {
            stacked: !root.wide

            ColumnLayout {
                spacing: Theme.gap

                Card {
                    SettingRow {
                        label: "Most players a side"
                        hint: "Two takes much longer."

                        PickerField {
                            objectName: "noOfPlayers"
                            Layout.fillWidth: false
                            implicitWidth: 2 * Theme.touchSize
                            text: root.controller.maxTradeWidth
                            onClicked: root.controller.pickTradeWidth()
                        }
                    }
                    ChipGroup {
                        objectName: "posTable"
                        label: "Positions you want"
                        list: root.controller.positions
                    }
                }
                Card {
                    ChipGroup {
                        objectName: "teamTable"
                        label: "Teams to trade with"
                        list: root.controller.teams
                        namesPositions: false
                    }
                }
            }
            RosterCard {
                objectName: "myTeamRosterTable"
                title: "Players you would give"
                model: root.controller.myTeamRoster
                emptyText: "You have no players."
                onToggled: index => root.controller.myTeamRoster.toggle(index)
            }
        }
    }
    PageFrame {
        visible: root.controller.showsResults
        scrolls: root.found === 0
        centered: scrolls

        EmptyState {
            objectName: "noTrades"
            visible: root.found === 0
            busy: root.controller.isSearching
            iconName: "trade"
            title: busy ? "Looking for trades" : "No trade would help you"
            text: busy ? "They appear here as they are found." : "Try more players, positions or teams."
        }
        Card {
            visible: root.found > 0
            tint: Theme.good

            Figure {
                objectName: "bestChange"
                hero: true
                text: root.controller.bestChange
                caption: root.controller.isSearching ? "at best so far; still searching" : root.controller.summary
            }
        }
        CustomList {
            id: list

            objectName: "recTable"
            visible: root.found > 0
            scrolls: true
            spacing: Theme.gap
            model: root.controller.recommendations
            delegate: TradeCard {
                required property int index

                objectName: "recTable." + index
                width: list.width
                offersSending: root.controller.isAvailableSendTrade
                onSendRequested: root.controller.confirmSendTrade(index)
            }
        }
    }
}
