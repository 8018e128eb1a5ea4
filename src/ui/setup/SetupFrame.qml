import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Setup

// The root of a `SetupPopup`'s view: the league and an `intro`, then the children, the save bar and the way on.
PopupFrame {
    id: root

    required property SetupPopup editor
    property string intro
    default property alias fields: fieldColumn.data

    objectName: "setupPopup"
    iconName: "settings"
    buttons: CustomButton {
        objectName: "btnClose"
        text: "Continue"
        onClicked: root.popup.dismiss()
    }
    content: [
        ColumnLayout {
            spacing: Theme.tiny

            PlainLabel {
                visible: text !== ""
                text: root.editor.leagueName
                font: Theme.titleFont
            }
            CustomPage {
                text: root.intro
                color: Theme.muted
            }
        },
        ColumnLayout {
            id: fieldColumn

            spacing: Theme.gap
        },
        Divider { Layout.topMargin: Theme.tiny },
        SaveBar { controller: root.editor.saveBar }
    ]
}
