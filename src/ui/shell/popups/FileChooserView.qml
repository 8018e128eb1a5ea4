pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Shell

PopupFrame {
    id: root

    required property FileChooser controller

    objectName: "fileChooser"
    title: controller.title
    iconName: "folder"
    scrolls: false
    spacing: Theme.small
    buttons: [
        QuietButton {
            objectName: "cancel"
            text: "Cancel"
            onClicked: root.popup.dismiss()
        },
        CustomButton {
            objectName: "accept"
            visible: root.controller.isSaving || root.controller.picksSeveral
            enabled: root.controller.canAccept
            text: root.controller.wouldReplace ? "Replace" : root.controller.isSaving ? "Save" : "Choose"
            onClicked: root.controller.accept()
        }
    ]

    RowLayout {
        Layout.fillHeight: false

        IconButton {
            objectName: "parentFolder"
            iconName: "arrowUp"
            text: "Parent folder"
            onClicked: root.controller.goUp()
        }
        Caption {
            text: root.controller.folder
            elide: Text.ElideLeft
            wrapMode: Text.NoWrap
        }
    }
    Divider {}
    EmptyState {
        visible: list.count === 0
        iconName: "folder"
        text: root.controller.isSaving ? "This folder is empty." : "This folder holds no such file."
    }
    CustomList {
        id: list

        scrolls: true
        model: root.controller.entries
        delegate: ListRow {
            required property int index
            required property var row

            width: list.width
            horizontalPadding: Theme.tiny
            radius: Theme.controlRadius
            iconName: row.isFolder ? "folder" : row.picked ? "check" : "file"
            iconColor: row.isFolder || row.picked ? Theme.accent : Theme.muted
            text: row.name
            detail: row.size
            selected: row.picked
            leadsOn: row.isFolder
            onClicked: root.controller.tap(index)
        }
    }
    MessageLine {
        text: root.controller.wouldReplace ? "A file of this name exists." : ""
        isError: true
    }
    CustomTextInput {
        objectName: "fileName"
        visible: root.controller.isSaving
        placeholderText: "File name"
        text: root.controller.fileName
        onTextEdited: root.controller.fileName = text
    }
}
