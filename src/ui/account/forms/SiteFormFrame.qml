import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Account

// The root of a `SiteForm`'s view: the site and an `intro`, then the children, the message line and the buttons.
PopupFrame {
    id: root

    required property SiteForm form
    readonly property var site: form.site
    property string intro
    property string submitText: "Submit"
    // A longer word that follows the message.
    property string explanation
    // For a form whose message comes and goes as the user picks: its buttons stay put.
    property bool holdsMessageRoom: false
    default property alias fields: fieldColumn.data

    function submit() {
        if (form.submitEnabled)
            form.submit();
    }

    title: form.title
    buttons: [
        QuietButton {
            objectName: "cancel"
            text: "Cancel"
            onClicked: root.popup.dismiss()
        },
        CustomButton {
            objectName: "submit"
            text: root.submitText
            busy: root.form.busy
            enabled: root.form.submitEnabled
            onClicked: root.submit()
        }
    ]
    content: [
        RowLayout {
            spacing: Theme.gap

            SiteTile { site: root.site }
            CustomPage {
                text: root.intro
                color: Theme.muted
            }
        },
        ColumnLayout {
            id: fieldColumn

            spacing: Theme.gap
        },
        FormMessageLine {
            message: root.form.msg
            holdsRoom: root.holdsMessageRoom
        },
        Caption {
            objectName: "lblMessage"
            visible: text !== ""
            text: root.explanation
        }
    ]
}
