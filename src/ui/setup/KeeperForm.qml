import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Setup

// The keeper rules in a site's set-up popup.
ColumnLayout {
    id: root

    required property SiteSetupPopup controller
    readonly property var rules: controller.keeperRules
    required property color statusColor

    objectName: "keeperForm"
    spacing: Theme.small

    SectionHeading { text: "Keeper rules" }
    SettingRow {
        label: "Players kept"
        hint: "By each team"

        CustomNumericStepper {
            objectName: "numPlayersKept"
            value: root.rules.numPlayersKept
            statusColor: root.statusColor
            onEdited: value => root.controller.updateNumPlayersKept(value)
        }
    }
    SegmentedControl {
        objectName: "rbgIsHybrid"
        options: ["Hybrid", "Priced by round"]
        currentIndex: root.rules.isHybrid ? 0 : 1
        statusColor: root.statusColor
        onChosen: index => root.controller.updateIsHybrid(index === 0)
    }
    SettingRow {
        visible: !root.rules.isHybrid
        label: "Earliest round"
        hint: "That a keeper can cost"

        CustomNumericStepper {
            objectName: "earliestRoundAllowed"
            value: root.rules.earliestRoundAllowed
            minimum: 1
            statusColor: root.statusColor
            onEdited: value => root.controller.updateEarliestRoundAllowed(value)
        }
    }
    SettingRow {
        visible: !root.rules.isHybrid
        label: "Round penalty"
        hint: "Rounds before he was drafted"

        CustomNumericStepper {
            objectName: "roundsEarlierToKeep"
            value: root.rules.roundsEarlierToKeep
            statusColor: root.statusColor
            onEdited: value => root.controller.updateRoundsEarlierToKeep(value)
        }
    }
    SettingRow {
        visible: !root.rules.isHybrid
        label: "Free-agent round"
        hint: "For an undrafted keeper"

        CustomNumericStepper {
            objectName: "roundToKeepFreeAgent"
            value: root.rules.roundToKeepFreeAgent
            minimum: 1
            statusColor: root.statusColor
            onEdited: value => root.controller.updateRoundToKeepFreeAgent(value)
        }
    }
}
