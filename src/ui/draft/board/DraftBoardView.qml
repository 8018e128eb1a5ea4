import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Setup
import Tessellor.Draft

PageFrame {
    id: root

    required property DraftBoard controller
    property bool showsSaveBar: false

    objectName: "draftBoard"
    scrolls: false
    spacing: wide ? Theme.gap : Theme.small

    Card {
        title: "Chance to win the league"
        note: !root.controller.isManualMode ? "Following your site" : "Entered by hand"
        visible: root.controller.bars.count > 0

        TitleOddsBars {
            objectName: "pieChart"
            bars: root.controller.bars
            barHeight: root.wide ? 10 : 5
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.small

        QuietButton {
            objectName: "btnSwitchModes"
            Layout.fillWidth: !root.controller.isTeamMode
            text: root.controller.isTeamMode ? "Sequential" : "Team Mode"
            iconName: root.controller.isTeamMode ? "" : "team"
            horizontalPadding: Theme.gap
            enabled: root.controller.canSwitchModes
            onClicked: root.controller.switchModes()
        }
        PickerField {
            objectName: "teams"
            visible: root.controller.isTeamMode
            enabled: root.controller.canSwitchModes
            text: root.controller.teamName
            onClicked: root.controller.pickTeam()
        }
        CustomButton {
            objectName: "btnSwitchToManual"
            visible: !root.controller.isManualMode
            text: "Manual"
            chromeColor: Theme.rgb(Colors.BLUE)
            onClicked: root.controller.switchToManual()
        }
        CustomButton {
            objectName: "btnSaveTeamsToServer"
            visible: root.controller.isManualMode
            text: "Save"
            onClicked: root.controller.saveTeamsToServer()
        }
        IconButton {
            objectName: "toggleSaveBar"
            visible: !root.controller.isTeamMode || root.wide || root.showsSaveBar
            text: "Set-up files"
            iconName: "folder"
            color: root.showsSaveBar ? Theme.accent : Theme.muted
            onClicked: root.showsSaveBar = !root.showsSaveBar
        }
    }
    SaveBar {
        visible: root.showsSaveBar
        controller: root.controller.saveBar
    }
    MessageLine {
        objectName: "saveNote"
        text: root.showsSaveBar || root.controller.saveBar.saveEnabled ? "" : root.controller.saveBar.message
    }
    Caption {
        objectName: "syncIsOff"
        visible: root.controller.hasLeftSite
        horizontalAlignment: Text.AlignHCenter
        text: "Auto Draft Sync is off. To turn it on again, tap your league on My Leagues."
        color: Theme.rgb(Colors.LIGHT_ORANGE)
    }
    Card {
        Layout.fillHeight: true
        flush: true

        DataTable {
            objectName: "draftBoardGrid"
            model: root.controller.picks
            scrolls: true
            columnSpacing: root.wide ? Theme.small : Theme.tiny
            emptyText: "There are no picks to show. They appear once the league has loaded and has a draft order."
            emptyIconName: "board"
            columns: [
                TableColumn { key: "rndPick"; title: "Pick"; width: 38; sortable: true },
                TableColumn { key: "team"; title: "Team"; visible: root.wide; sortable: true },
                TableColumn { key: root.wide ? "name" : "summary"; title: "Player"; sortable: true },
                TableColumn { key: "pos"; title: "Pos"; kind: TableColumn.Position; sortable: true },
                TableColumn {
                    key: root.wide ? "points" : "figures"
                    title: root.wide ? "Points" : "Pts Win"
                    kind: TableColumn.Numeric
                    width: root.wide ? 52 : 40
                    sortable: true
                },
                TableColumn { key: "win"; title: "Win %"; kind: TableColumn.Numeric; visible: root.wide; sortable: true },
                TableColumn {
                    key: "remove"
                    kind: TableColumn.Action
                    iconName: "trash"
                    visible: root.controller.isManualMode
                }
            ]
            // The picks always stand in their order, so a header only leads back to the open one.
            onSortRequested: root.controller.refreshSort()
            onCellTapped: index => root.controller.removePick(index)
        }
    }
}
