pragma ComponentBehavior: Bound
import QtQuick
import Tessellor.Style
import Tessellor.Dialogs

PopupSurface {
    id: root

    required property AlertBox controller

    objectName: "alertBox"
    preferredWidth: Math.min(Theme.formWidth, 0.8 * width)
    buttons: Repeater {
        model: root.controller.buttons

        DialogButton {
            required property var modelData

            objectName: modelData.name
            text: modelData.label
            isMain: modelData.isMain
            onClicked: root.controller.press(modelData.flag)
        }
    }

    CustomHeader {
        objectName: "title"
        visible: text !== ""
        text: root.controller.title
        color: Theme.text
        wrapMode: Text.Wrap
    }
    CustomPage {
        objectName: "message"
        text: root.controller.message
    }
}
