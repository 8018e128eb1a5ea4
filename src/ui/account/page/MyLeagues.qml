pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Account

// The signed-in face: who is here, and the account's slots.
ColumnLayout {
    id: root

    required property Account controller
    property bool wide: false

    objectName: "myLeagues"
    spacing: Theme.gap

    ColumnLayout {
        Layout.margins: Theme.tiny
        spacing: 2

        Heading { text: "Which one are we winning?" }
        Caption {
            text: "Signed in as " + root.controller.userID
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
    }
    MessageLine {
        objectName: "busyNote"
        text: root.controller.busyNote
    }
    GridLayout {
        enabled: !root.controller.busy
        columns: root.wide ? 2 : 1
        columnSpacing: Theme.gap
        rowSpacing: root.wide ? Theme.gap : Theme.small

        Repeater {
            model: root.controller.leagueInfoRows

            LeagueInfoRow {
                Layout.preferredWidth: Theme.equalShare
                Layout.fillHeight: true
                onClicked: root.controller.openSlot(row.leagueId)
                onReenter: root.controller.reenterSlot(row.leagueId)
            }
        }
    }
    EmptyState {
        visible: root.controller.leagueInfoRows.count === 0
        iconName: "trophy"
        title: "No leagues yet"
        text: "Add a league to see your chance to win it."
    }
}
