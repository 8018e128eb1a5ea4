import QtQuick
import Tessellor.Style
import Tessellor.Dialogs

PopupFrame {
    id: root

    required property Info controller

    objectName: "infoDialog"
    title: controller.title
    iconName: "info"
    buttons: [
        DialogButton {
            objectName: "decline"
            visible: text !== ""
            enabled: !root.controller.busy
            text: root.controller.declineLabel
            onClicked: root.controller.decline()
        },
        CustomButton {
            objectName: "accept"
            enabled: !busy
            busy: root.controller.busy
            text: root.controller.acceptLabel
            onClicked: root.controller.accept()
        }
    ]

    MarkupText {
        objectName: "infoMessage"
        text: root.controller.text
        onLinkActivated: link => root.controller.openLink(link)
    }
    Caption {
        objectName: "infoID"
        visible: text !== ""
        text: root.controller.msgID
    }
}
