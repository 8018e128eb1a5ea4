pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Shell

PopupFrame {
    id: root

    required property TaskListDialog controller

    objectName: "progressBox"
    title: controller.title
    iconName: "clock"
    spacing: Theme.small

    Repeater {
        model: root.controller.taskList

        CustomPage {
            required property var row

            text: row.text
            color: row.color
            font: Theme.sized(Theme.bodyFont.pixelSize, row.done ? Font.Bold : Font.Normal)
        }
    }
    ProgressBar {
        objectName: "progressBar"
        Layout.topMargin: Theme.small
        value: root.controller.fraction
    }
    Caption {
        objectName: "completionTime"
        text: root.controller.completionTime
    }
}
