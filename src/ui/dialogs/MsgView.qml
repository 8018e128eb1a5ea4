import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Dialogs

PopupFrame {
    id: root

    required property Msg controller
    // Most users only want to read the error, so its form stays folded until they ask for it.
    property bool showsForm: false

    objectName: controller.isError ? "errorDialog" : "warningDialog"
    preferredWidth: Theme.wideWidth
    title: controller.title
    iconName: controller.isError ? "error" : "warning"
    titleColor: Theme.rgb(controller.isError ? Colors.WHITE : Colors.BLACK)
    chromeColor: controller.isError ? Theme.brand : Theme.warning
    buttons: [
        QuietButton {
            objectName: "askSupport"
            visible: root.controller.isError && !root.showsForm
            text: "Ask for support"
            onClicked: {
                root.showsForm = true;
                revealForm.start();
            }
        },
        DialogButton {
            objectName: "continueBtn"
            text: root.controller.continueSaves ? "Save anyway" : root.showsForm ? "Close" : "Continue"
            onClicked: root.controller.continueTask()
        },
        CustomButton {
            objectName: "submitTicket"
            visible: root.showsForm
            enabled: !root.controller.sending
            text: "Submit"
            onClicked: root.controller.submitTicket()
        }
    ]

    MarkupText {
        objectName: "errorMessageDesc"
        visible: text !== ""
        text: root.controller.description
        font: Theme.strongFont
        onLinkActivated: root.controller.openLink()
    }
    MarkupText {
        objectName: "errorMessageAction"
        visible: text !== ""
        text: root.controller.action
        color: Theme.muted
        onLinkActivated: root.controller.openLink()
    }
    QuietButton {
        objectName: "actionBtn"
        Layout.fillWidth: true
        visible: root.controller.hasLink
        iconName: "external"
        text: "Open in the browser"
        onClicked: root.controller.openLink()
    }
    Divider {
        id: formTop

        visible: root.showsForm

        // Waits for the form to be laid out.
        Timer {
            id: revealForm

            interval: 1
            onTriggered: root.scrollTo(formTop.y + root.height / 3)
        }
    }
    Caption {
        objectName: "ticketInfo"
        visible: root.showsForm
        text: "Your request takes this message and your league's data along, but no passwords."
    }
    SupportFields {
        visible: root.showsForm
        form: root.controller
        commentLabel: "What were you doing?"

        Field {
            visible: root.controller.asksAccountSignIn
            label: "The account you tried to sign in to"
            hint: "Only the name goes with the request."

            CustomTextInput {
                objectName: "srvrUserName"
                iconName: "user"
                placeholderText: "Name"
                text: root.controller.accountName
                onTextEdited: root.controller.accountName = text
            }
            CustomTextInput {
                objectName: "srvrPassword"
                iconName: "lock"
                placeholderText: "Password"
                secret: true
                text: root.controller.accountPassword
                onTextEdited: root.controller.accountPassword = text
            }
        }
    }
}
