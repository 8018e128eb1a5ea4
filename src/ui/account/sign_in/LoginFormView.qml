import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Account

ColumnLayout {
    id: root

    required property LoginForm form

    signal newAccount

    objectName: "loginForm"
    spacing: Theme.gap

    Hero {
        title: "Welcome back"
        text: "Sign in to see where your title odds stand."
    }
    Card {
        Field {
            label: "Email"

            CustomTextInput {
                id: email

                objectName: "email"
                iconName: "mail"
                placeholderText: "you@example.com"
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                text: root.form.email
                onTextEdited: root.form.email = text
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
                text: root.form.password
                onTextEdited: root.form.password = text
                onAccepted: root.form.login_clickHandler()
            }
        }
        FormMessageLine { message: root.form.msg }
        CustomMajorButton {
            objectName: "login"
            Layout.topMargin: Theme.tiny
            text: "Sign in"
            busy: root.form.busy
            onClicked: root.form.login_clickHandler()
        }
    }
    LinkLine {
        text: "New to Tessellor?"

        LinkButton {
            objectName: "newAccount"
            text: "Create an account"
            onClicked: root.newAccount()
        }
    }
    Connections {
        function onEmailRefused() { email.forceActiveFocus(); }
        function onPasswordRefused() { password.forceActiveFocus(); }

        target: root.form
    }
}
