import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Dialogs

// The fields that every support request has. Children come between them and the status line.
ColumnLayout {
    id: root

    required property SupportForm form
    property string commentLabel
    default property alias extras: extraColumn.data

    Layout.fillWidth: true
    spacing: Theme.gap

    Connections {
        target: root.form

        function onEmailWanted() {
            userEmail.forceActiveFocus();
        }
    }
    Field {
        label: root.commentLabel

        TextBox {
            objectName: "ticketDetails"
            text: root.form.comment
            onTextChanged: root.form.comment = text
        }
    }
    Field {
        label: "Your e-mail address"

        CustomTextInput {
            id: userEmail

            objectName: "userEmail"
            iconName: "mail"
            text: root.form.email
            onTextEdited: root.form.email = text
            onActiveFocusChanged: root.form.onEmailFocus(activeFocus)
        }
    }
    Field {
        visible: root.form.asksYahooSignIn
        label: "Your Yahoo sign-in"
        hint: "Only the name goes with the request. The password stays on this device."

        CustomTextInput {
            objectName: "userName"
            iconName: "user"
            placeholderText: "Name"
            text: root.form.yahooName
            onTextEdited: root.form.yahooName = text
        }
        CustomTextInput {
            objectName: "password"
            iconName: "lock"
            placeholderText: "Password"
            secret: true
            text: root.form.yahooPassword
            onTextEdited: root.form.yahooPassword = text
        }
    }
    ColumnLayout {
        id: extraColumn

        spacing: Theme.gap
    }
    MessageLine {
        objectName: "progressMsg"
        text: root.form.status
    }
    LinkButton {
        objectName: "privacy"
        Layout.alignment: Qt.AlignHCenter
        text: "How we treat your data"
        onClicked: root.form.showPrivacyPolicy()
    }
}
