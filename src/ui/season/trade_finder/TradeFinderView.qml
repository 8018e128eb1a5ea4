pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Season

SeasonFrame {
    id: root

    required property TradeRecommendations controller
    readonly property int found: controller.recommendations.count
    readonly property bool stopped: controller.stoppedText !== ""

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
        showsButtons: root.stopped
        buttons: [
            QuietButton {
                objectName: "btnStartAgain"
                visible: root.stopped
                text: "Start again"
                onClicked: root.controller.showNotificationPopup()
            },
            CustomButton {
                objectName: "btnGoOn"
                visible: root.stopped
                text: "Go on"
                iconName: "search"
                onClicked: root.controller.goOn()
            }
        ]

        EmptyState {
            objectName: "noTrades"
            visible: root.found === 0
            busy: root.controller.isSearching
            iconName: root.stopped ? "warning" : "trade"
            title: busy ? "Looking for trades" : root.stopped ? "The search stopped before the end"
                                                            : "No trade would help you"
            text: busy ? "They appear here as they are found."
                       : root.stopped ? root.controller.stoppedText : "Try more players, positions or teams."
        }
        Card {
            objectName: "searchStopped"
            visible: root.stopped && root.found > 0
            tint: Theme.warning
            title: "The search stopped before the end"

            PlainLabel {
                objectName: "stoppedText"
                text: root.controller.stoppedText
            }
        }
        Card {
            visible: root.found > 0
            tint: Theme.good

            Figure {
                objectName: "bestChange"
                hero: true
                text: root.controller.bestChange
                caption: root.controller.isSearching ? "at best so far; still searching"
                                                     : root.stopped ? "at best so far" : root.controller.summary
            }
            Caption {
                objectName: "listOrder"
                horizontalAlignment: Text.AlignHCenter
                text: "Listed best for you first."
            }
            Caption {
                objectName: "interimNote"
                horizontalAlignment: Text.AlignHCenter
                visible: text !== ""
                text: root.controller.interimNote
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
