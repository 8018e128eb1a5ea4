import QtQuick
import Tessellor.Style
import Tessellor.Account

SiteFormFrame {
    id: root

    required property ManualForm controller

    objectName: "manualForm"
    form: controller
    intro: "The league starts with standard rules and twelve teams."
    submitText: "Create league"

    Field {
        label: "League name"

        CustomTextInput {
            objectName: "leagueName"
            iconName: "trophy"
            text: root.controller.leagueName
            onTextEdited: root.controller.leagueName = text
            onAccepted: teamName.forceActiveFocus()
        }
    }
    Field {
        label: "Your team's name"

        CustomTextInput {
            id: teamName

            objectName: "teamName"
            iconName: "lineup"
            text: root.controller.teamName
            onTextEdited: root.controller.teamName = text
            onAccepted: root.submit()
        }
    }
}
