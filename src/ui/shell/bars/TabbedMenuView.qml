pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tessellor.Style
import Tessellor.Shell

Rectangle {
    id: root

    required property TabbedMenu controller
    readonly property color selectedFace: Theme.rgb(0x1996D3)

    objectName: "tabs"
    height: Theme.tabBarHeight
    visible: controller.rows.count > 0
    color: Theme.rgb(0x202020)

    Divider { width: root.width }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: root.controller.rows

            T.Button {
                id: tab

                required property int index
                required property var row

                objectName: row.id
                width: Math.min(root.width, Theme.pageWidth) / Math.max(1, root.controller.rows.count)
                height: root.height
                text: row.caption
                onClicked: root.controller.tap(index)

                Rectangle {
                    id: face

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Theme.small
                    width: 58
                    height: 30
                    radius: height / 2
                    color: tab.row.selected ? root.selectedFace
                         : tab.down || tab.visualFocus ? Theme.pressed : root.color

                    Icon {
                        anchors.centerIn: parent
                        name: tab.row.icon
                        color: caption.color
                    }
                }
                PlainLabel {
                    id: caption

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: face.y + face.height + 3
                    text: tab.text
                    font: Theme.labelFont
                    color: tab.row.selected ? Theme.text : Theme.muted
                }
            }
        }
    }
}
