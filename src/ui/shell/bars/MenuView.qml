pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessellor.Style
import Tessellor.Shell

PopupSurface {
    id: root

    required property MenuPopup controller

    objectName: "menu"
    placement: controller.belongsToTabBar ? PopupSurface.AboveTabBar : PopupSurface.BelowMenuButton
    preferredWidth: 224
    backgroundColor: Theme.raised
    padding: 6
    spacing: 0

    Repeater {
        model: root.controller.rows

        T.Button {
            id: entry

            required property int index
            required property var row

            objectName: row.id
            Layout.fillWidth: true
            implicitHeight: Theme.touchSize + Theme.tiny
            leftPadding: Theme.touchSize
            hoverEnabled: true
            text: row.caption
            onClicked: root.controller.choose(index)
            background: Rectangle {
                radius: Theme.controlRadius
                color: entry.hovered || entry.down || entry.visualFocus ? Theme.rgb(Colors.GRAY) : "transparent"
            }
            contentItem: CustomEmbeddedInfo {
                verticalAlignment: Text.AlignVCenter
                text: entry.text
            }

            Icon {
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                name: entry.row.icon
                color: Theme.muted
            }
            Divider {
                x: entry.leftPadding
                width: entry.width - x - Theme.small
                visible: entry.index > 0
            }
        }
    }
}
