pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Setup

SetupFrame {
    id: root

    required property LeagueSetupPopup controller

    editor: controller
    title: "League Setup"
    intro: "Where does your league stand right now?"

    ColumnLayout {
        objectName: "rosterState"
        spacing: Theme.tiny

        Repeater {
            model: root.controller.rosterStates

            TickRow {
                required property string modelData
                readonly property bool isDraft: modelData === "Draft"

                text: modelData
                detail: isDraft ? "Get advice on every pick" : "Lineups, waivers and trades"
                iconName: isDraft ? "board" : "football"
                iconColor: selected ? Theme.accent : Theme.muted
                horizontalPadding: Theme.gap
                verticalPadding: Theme.gap
                radius: Theme.controlRadius
                selected: modelData === root.controller.rosterState
                ticked: selected
                onClicked: root.controller.choose(modelData)
            }
        }
    }
}
