import QtQuick
import Tessellor.Style
import Tessellor.Account

SiteFormFrame {
    id: root

    required property CredentialsForm controller

    objectName: "credentialsForm"
    form: controller
    intro: "Sign in as you do at " + site.label + ", so that Tessellor can read your league."
    submitText: "Sign in"
    explanation: controller.explanation

    Field {
        label: "User name"

        CustomTextInput {
            objectName: "userName"
            iconName: "user"
            text: root.controller.userName
            onTextEdited: root.controller.userName = text
            onAccepted: password.forceActiveFocus()
        }
    }
    Field {
        label: "Password"

        CustomTextInput {
            id: password

            objectName: "password"
            iconName: "lock"
            secret: true
            text: root.controller.password
            onTextEdited: root.controller.password = text
            onAccepted: root.submit()
        }
    }
}
