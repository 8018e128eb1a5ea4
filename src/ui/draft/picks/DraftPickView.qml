import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Draft

PageFrame {
    id: root

    required property DraftPickPage controller
    // A phone shows one list at a time.
    property bool showsFreeAgents: false
    readonly property bool isMyTurn: controller.isMyTurn
    readonly property bool isTyping: search.activeFocus && Qt.inputMethod.visible // qmllint disable

    // A rival's pick is looked up among the free agents; everything else starts from the recommendations.
    function showLikelyList() {
        showsFreeAgents = controller.canDraft && !isMyTurn;
    }

    objectName: "draftPicks"
    scrolls: false
    spacing: wide ? Theme.gap : Theme.small
    maximumWidth: Theme.pageWidth + 2 * Theme.large
    onIsMyTurnChanged: showLikelyList()
    onVisibleChanged: showLikelyList()
    Component.onCompleted: showLikelyList()

    BestPickCard {
        page: root.controller
        wide: root.wide
    }
    SegmentedControl {
        objectName: "lists"
        visible: !root.wide && !root.isTyping
        options: ["Recommended", "Available"]
        currentIndex: root.showsFreeAgents ? 1 : 0
        onChosen: index => root.showsFreeAgents = index === 1
    }
    RowLayout {
        spacing: Theme.gap

        Card {
            Layout.fillHeight: true
            Layout.preferredWidth: Theme.equalShare
            visible: !root.isTyping && (root.wide || !root.showsFreeAgents)
            title: root.wide ? "Recommended" : ""
            flush: true

            DataTable {
                objectName: "myTeamPlayers"
                model: root.controller.recommendations
                scrolls: true
                rowHeight: root.wide ? Theme.touchSize + Theme.small : Theme.touchSize
                columnSpacing: Theme.tiny
                sortKey: root.controller.recommendationSortKey
                sortDescending: root.controller.recommendationSortDescending
                emptyText: "No recommendations at the moment."
                emptyIconName: "star"
                columns: [
                    TableColumn { key: "name"; title: "Player"; sortable: true },
                    TableColumn { key: "pos"; title: "Pos"; kind: TableColumn.Position; sortable: true },
                    TableColumn { key: "nflTeam"; title: "Team"; kind: TableColumn.Centered; width: 36; sortable: true },
                    TableColumn { key: "points"; title: "Proj"; kind: TableColumn.Numeric; width: 36; sortable: true },
                    TableColumn { key: "win"; title: "Win"; kind: TableColumn.Numeric; width: 42; sortable: true },
                    DraftColumn { visible: root.controller.canDraft }
                ]
                onSortRequested: key => root.controller.sortDG(key)
                onCellTapped: index => root.controller.draftRecommended(index)
            }
        }
        Card {
            Layout.fillHeight: true
            Layout.preferredWidth: Theme.equalShare * 0.85
            visible: root.wide || root.showsFreeAgents
            flush: true

            RowLayout {
                Layout.fillHeight: false
                Layout.leftMargin: Theme.small
                Layout.rightMargin: Theme.small
                spacing: Theme.small

                PickerField {
                    objectName: "position"
                    Layout.fillWidth: false
                    implicitWidth: 110
                    text: root.controller.positionName
                    onClicked: root.controller.pickPosition()
                }
                CustomTextInput {
                    id: search

                    objectName: "search"
                    iconName: "search"
                    placeholderText: "Find a player"
                    text: root.controller.searchText
                    onTextEdited: root.controller.searchText = text
                }
            }
            DataTable {
                objectName: "posGrid"
                model: root.controller.freeAgents
                scrolls: true
                rowHeight: Theme.touchSize
                sortKey: root.controller.freeAgentSortKey
                sortDescending: root.controller.freeAgentSortDescending
                emptyText: root.controller.searchText === "" ? "No players to show."
                                                             : "No available " + root.controller.positionName + " has that name."
                emptyIconName: "search"
                columns: [
                    TableColumn { key: "name"; title: "Player"; sortable: true },
                    TableColumn { key: "nflTeam"; title: "Team"; kind: TableColumn.Centered; sortable: true },
                    TableColumn { key: "points"; title: "Points"; kind: TableColumn.Numeric; sortable: true },
                    DraftColumn { visible: root.controller.canDraft }
                ]
                onSortRequested: key => root.controller.sortDG1(key)
                onCellTapped: index => root.controller.draftFreeAgent(index)
            }
        }
    }

    component DraftColumn: TableColumn {
        key: "draft"
        title: "Draft"
        kind: TableColumn.Action
        iconName: "plus"
    }
}
