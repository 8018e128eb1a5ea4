import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Dialogs

PopupFrame {
    id: root

    required property Help controller

    objectName: "helpForm"
    preferredWidth: Theme.wideWidth
    title: controller.title
    iconName: "help"
    buttons: [
        QuietButton {
            objectName: "continueBtn"
            text: "Close"
            onClicked: root.controller.dismiss()
        },
        CustomButton {
            objectName: "submitTicket"
            enabled: !root.controller.sending
            text: "Submit"
            onClicked: root.controller.submitTicket()
        }
    ]

    Field {
        label: "What is it about?"

        PickerField {
            objectName: "requestType"
            placeholderText: "Type of request"
            text: root.controller.requestType
            onClicked: root.controller.chooseRequestType()
        }
        PickerField {
            objectName: "category"
            placeholderText: "Category"
            text: root.controller.category
            onClicked: root.controller.chooseCategory()
        }
    }
    SupportFields {
        form: root.controller
        commentLabel: "Tell us more"

        Field {
            hint: root.controller.screenShotNames

            QuietButton {
                objectName: "attachScreenShots"
                Layout.fillWidth: true
                iconName: "folder"
                text: "Attach screenshots"
                onClicked: root.controller.attachScreenShots()
            }
        }
    }
}
