import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Setup

SetupFrame {
    id: root

    required property SiteSetupPopup controller
    readonly property var colors: controller.colors

    editor: controller
    title: controller.title
    intro: controller.colorLegend

    Columns {
        spacing: Theme.small

        Field {
            visible: root.controller.asksRosterState
            label: "Roster state"

            PickerField {
                objectName: "rosterState"
                text: root.controller.rosterState
                statusColor: root.colors.rosterState
                onClicked: root.controller.pickRosterState()
            }
        }
        Field {
            label: "League type"

            PickerField {
                objectName: "leagueType"
                text: root.controller.leagueType
                statusColor: root.colors.keeperRules
                onClicked: root.controller.pickLeagueType()
            }
        }
    }
    SettingRow {
        visible: root.controller.asksPlayoffTeams
        label: "Playoff teams"
        hint: "0 for no playoffs"

        CustomNumericStepper {
            objectName: "numPlayoffTeams"
            value: root.controller.numPlayoffTeams
            maximum: root.controller.maxPlayoffTeams
            statusColor: root.colors.numPlayoffTeams
            onEdited: value => root.controller.updateNumPlayoffTeams(value)
        }
    }
    KeeperForm {
        visible: root.controller.leagueType === "Keeper"
        controller: root.controller
        statusColor: root.colors.keeperRules
    }
    CustomPage {
        objectName: "dynastyNote"
        Layout.topMargin: Theme.tiny
        visible: root.controller.leagueType === "Dynasty"
        text: "In a dynasty league every player counts for the next two seasons too, each a little less than the one before."
        color: Theme.muted
    }
}
