import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Season

SeasonFrame {
    id: root

    required property WaiverRecommendations controller

    objectName: "waivers"
    page: controller
    choicesTitle: "Your roster"
    resultsTitle: "Recommendations"

    PageFrame {
        visible: !root.controller.showsResults
        showsButtons: root.controller.allowsSearch
        buttons: CustomMajorButton {
            objectName: "btnGetRecommendations"
            text: "Get recommendations"
            iconName: "search"
            enabled: root.controller.isChoosing
            onClicked: root.controller.getRecommendations()
        }

        Columns {
            stacked: !root.wide

            ColumnLayout {
                spacing: Theme.gap

                ProgressCard { progress: root.controller.progress }
                Card {
                    visible: !root.controller.progress.visible

                    Field {
                        label: "Waiver system"
                        hint: root.controller.allowsSearch ? "" : "A league without waivers has no moves to recommend."

                        PickerField {
                            objectName: "waiverSystemType"
                            text: root.controller.waiverSystemType
                            placeholderText: "Waiver System Type"
                            onClicked: root.controller.pickWaiverType()
                        }
                    }
                    Columns {
                        visible: root.controller.hasRounds || root.controller.hasBudget

                        Field {
                            visible: root.controller.hasRounds
                            label: "Max rounds (0 is no limit)"

                            PickerField {
                                objectName: "cmbNoOfRounds"
                                text: root.controller.maxRounds
                                placeholderText: "Set Max Rounds"
                                onClicked: root.controller.pickMaxRounds()
                            }
                        }
                        Field {
                            visible: root.controller.hasBudget
                            label: "Budget left"

                            CustomTextInput {
                                objectName: "txtBiddingBucks"
                                enabled: root.controller.isBudgetEditable
                                inputMethodHints: Qt.ImhDigitsOnly
                                text: root.controller.biddingBucks
                                onTextEdited: root.controller.biddingBucks = text
                            }
                        }
                    }
                    ChipGroup {
                        objectName: "dropPositions"
                        label: "Drop from"
                        list: root.controller.dropPositions
                    }
                    ChipGroup {
                        objectName: "addPositions"
                        label: "Add at"
                        list: root.controller.addPositions
                    }
                }
            }
            RosterCard {
                objectName: "retainPlayers"
                title: "If you drop him"
                note: "tick to keep"
                model: root.controller.retainPlayers
                busy: root.controller.progress.visible
                emptyText: busy ? "Working out whom you would miss most." : "You have no players."
                onToggled: index => root.controller.toggleRetained(index)
            }
        }
    }
    WaiverResultsPane {
        visible: root.controller.showsResults
        controller: root.controller
    }
}
