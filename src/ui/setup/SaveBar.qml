import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Setup

// The save bar of an editor of the league set-up: four small actions over a note.
ColumnLayout {
    id: root

    required property SaveBarController controller

    objectName: "saveBar"
    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.tiny

    Columns {
        spacing: Theme.tiny

        SaveBarButton {
            objectName: "btnSave"
            iconName: "check"
            text: "Save"
            ink: enabled ? Theme.accent : Theme.text
            enabled: root.controller.saveEnabled
            onClicked: root.controller.checkBeforeSave(true)
        }
        SaveBarButton {
            objectName: "btnReset"
            iconName: "refresh"
            text: "Reset"
            enabled: root.controller.resetEnabled
            onClicked: root.controller.reset()
        }
        SaveBarButton {
            objectName: "btnSaveOnLocal"
            iconName: "save"
            text: "Save file"
            onClicked: root.controller.checkBeforeSave(false)
        }
        SaveBarButton {
            objectName: "btnLoadFromLocal"
            iconName: "folder"
            text: "Load file"
            onClicked: root.controller.loadFromFile()
        }
    }
    Caption {
        objectName: "lblMsg"
        horizontalAlignment: Text.AlignHCenter
        visible: text !== ""
        text: root.controller.message
        color: Theme.good
    }
}
