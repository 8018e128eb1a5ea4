import QtQuick
import Tessellor.Style
import Tessellor.Account

PopupFrame {
    id: root

    required property RegistrationPopupForm controller

    objectName: "registrationPopup"
    title: "Keep this league"
    iconName: "trophy"
    closable: false
    buttons: [
        QuietButton {
            objectName: "cancel"
            text: "Cancel"
            enabled: !root.controller.busy
            onClicked: root.popup.dismiss()
        },
        CustomButton {
            objectName: "create"
            text: "Create account"
            busy: root.controller.busy
            enabled: !busy
            onClicked: root.controller.create()
        }
    ]

    CustomPage {
        text: "Create an account, and your league will be waiting the next time you come."
        color: Theme.muted
    }
    RegistrationFields {
        form: root.controller.form
        onAccepted: root.controller.create()
    }
}
