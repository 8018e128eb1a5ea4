import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Account

// What the account page and the guest's popup both ask of a new user.
ColumnLayout {
    id: root

    required property RegistrationForm form

    // The user pressed Enter in the last input.
    signal accepted

    spacing: Theme.gap

    Field {
        label: "Email"

        CustomTextInput {
            objectName: "email"
            enabled: !root.form.busy
            iconName: "mail"
            placeholderText: "you@example.com"
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            text: root.form.email
            onTextEdited: root.form.email = text
            onAccepted: confirmEmail.forceActiveFocus()
        }
        CustomTextInput {
            id: confirmEmail

            objectName: "confirmEmail"
            iconName: "mail"
            placeholderText: "The same address again"
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            text: root.form.confirmEmail
            onTextEdited: root.form.confirmEmail = text
            onAccepted: password.forceActiveFocus()
        }
    }
    Field {
        label: "Password"

        CustomTextInput {
            id: password

            objectName: "password"
            enabled: !root.form.busy
            iconName: "lock"
            secret: true
            placeholderText: "At least six characters"
            text: root.form.password
            onTextEdited: root.form.password = text
            onAccepted: confirmPassword.forceActiveFocus()
        }
        CustomTextInput {
            id: confirmPassword

            objectName: "confirmPassword"
            iconName: "lock"
            secret: true
            placeholderText: "The same password again"
            text: root.form.confirmPassword
            onTextEdited: root.form.confirmPassword = text
            onAccepted: root.accepted()
        }
    }
    FormMessageLine { message: root.form.msg }
    LinkLine {
        LinkButton {
            objectName: "terms"
            text: "Terms of use"
            onClicked: root.form.showTerms()
        }
        LinkButton {
            objectName: "privacy"
            text: "Privacy policy"
            onClicked: root.form.showPrivacyPolicy()
        }
    }
}
