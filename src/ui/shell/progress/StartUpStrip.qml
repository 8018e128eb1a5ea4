import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Shell

Rectangle {
    id: root

    required property CustomProgressBar controller

    objectName: "hgProgress"
    height: content.implicitHeight + 2 * Theme.gap
    visible: controller.visible
    color: Qt.tint(Theme.background, Theme.highlight)

    ColumnLayout {
        id: content

        anchors.centerIn: parent
        width: Math.min(Theme.pageWidth, root.width - 2 * Theme.margin)
        spacing: 6

        RowLayout {
            CustomPage {
                objectName: "currentTask"
                text: root.controller.currentTask
                lineHeight: 1
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
            PlainLabel {
                objectName: "lblPercent"
                Layout.fillWidth: false
                text: root.controller.percent
                color: Theme.accent
                font: Theme.strongFont
            }
        }
        ProgressBar { value: root.controller.fraction }
        Caption {
            objectName: "lblTimeRemaining"
            text: root.controller.timeRemaining
            lineHeight: 1
        }
    }
}
