import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Shell

Rectangle {
    id: root

    required property Header controller
    property bool showsDeveloperButton: false
    // The theme's title colour is too dark to read on this bar, so it lights the bar instead.
    readonly property color glow: Theme.alpha(UIIndexes.color("headerTextColor"), 0.55)

    objectName: "header"
    height: Theme.headerHeight
    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop { position: 0; color: Qt.tint(Theme.surface, root.glow) }
        GradientStop { position: 0.7; color: Theme.surface }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.tiny
        spacing: 0

        Logo { Layout.rightMargin: Theme.gap }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: 0

            CustomHeader {
                objectName: "lblHeader"
                text: root.controller.headerText
                color: Theme.text
            }
            Caption {
                visible: text !== ""
                text: root.controller.leagueName
                lineHeight: 1
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
        }
        IconButton {
            objectName: "developerButton"
            visible: root.showsDeveloperButton
            iconName: "code"
            text: "Developer"
        }
        IconButton {
            objectName: "btnLogins"
            visible: root.controller.showsLogins
            iconName: "key"
            text: "Logins"
            onClicked: root.controller.showLogin()
        }
        IconButton {
            objectName: "btnUserInstructions"
            iconName: "help"
            text: "Instructions"
            onClicked: root.controller.showInfo()
        }
        IconButton {
            objectName: "topRightMenu"
            iconName: "menu"
            text: "Menu"
            onClicked: root.controller.showMenu()
        }
    }
    Divider {
        anchors.bottom: parent.bottom
        width: root.width
    }
}
