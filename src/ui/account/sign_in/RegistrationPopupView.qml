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
    // It opens as the league starts to load, and the site's set-up popup may come in front: then it steps aside, since
    // its title and buttons would frame the other.
    visible: active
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
