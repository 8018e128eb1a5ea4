import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Account

ColumnLayout {
    id: root

    required property RegistrationForm form

    objectName: "registrationForm"
    spacing: Theme.gap

    Hero {
        compact: true
        title: "Create your account"
        text: "It keeps your leagues and settings on every device."
    }
    Card {
        RegistrationFields {
            form: root.form
            onAccepted: root.form.create()
        }
        CustomMajorButton {
            objectName: "create"
            text: "Create account"
            busy: root.form.busy
            enabled: !busy
            onClicked: root.form.create()
        }
    }
    LinkLine {
        LinkButton {
            objectName: "cancel"
            text: "Cancel"
            enabled: !root.form.busy
            onClicked: root.form.cancel()
        }
    }
}
