import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Shell

PopupFrame {
    id: root

    required property UserInstructions controller

    objectName: "userInstructions"
    title: controller.pageName === "" ? "Instructions" : controller.pageName
    iconName: "help"
    placement: PopupSurface.BelowHeader
    closesSoftly: true
    padding: 0
    spacing: 0

    CustomPage {
        objectName: "lbl"
        Layout.margins: Theme.margin
        text: root.controller.userInstructionsText
    }
    Divider {}
    ListRow {
        objectName: "frequentlyAskedQuestions"
        Layout.topMargin: Theme.small
        iconName: "external"
        text: "Frequently asked questions"
        leadsOn: true
        onClicked: root.controller.frequentlyAskedQuestions()
    }
    ListRow {
        objectName: "submitSupportRequest"
        Layout.bottomMargin: Theme.small
        iconName: "mail"
        text: "Send a support request"
        leadsOn: true
        onClicked: root.controller.submitSupportRequest()
    }
}
