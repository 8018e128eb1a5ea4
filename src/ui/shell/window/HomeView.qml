import QtQuick
import Tessellor.Style
import Tessellor.Shell

Rectangle {
    id: root

    required property HomeViewController controller

    objectName: "homeView"
    color: Theme.background

    Item {
        anchors.fill: parent
        opacity: root.controller.opacity

        HeaderView {
            id: header

            width: root.width
            controller: root.controller.header
            showsDeveloperButton: root.controller.showDeveloperButton
        }
        StartUpStrip {
            id: strip

            y: header.height
            width: root.width
            controller: root.controller.hgProgress
        }
        PageHost {
            anchors.fill: parent
            anchors.topMargin: header.height + (strip.visible ? strip.height : 0)
            anchors.bottomMargin: tabs.visible ? tabs.height : 0
        }
        TabbedMenuView {
            id: tabs

            anchors.bottom: parent.bottom
            width: root.width
            controller: root.controller.tabs
        }
    }
    PopupHost { anchors.fill: parent }
}
