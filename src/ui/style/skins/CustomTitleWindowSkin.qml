import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// The top of a popup: its title and close button on a band in its chrome colour. Dragging the band moves the popup.
Item {
    id: root

    property string title
    property string iconName
    property color titleColor: UIIndexes.color("headerTextColor")
    property color chromeColor
    property bool closable: true
    property bool active: true
    property real radius: Theme.cardRadius

    signal closeRequested
    signal dragged(real dx, real dy)

    Layout.fillWidth: true
    implicitHeight: Theme.headerHeight
    // The band is taller than the bar, which cuts off its lower corners.
    clip: true

    Rectangle {
        width: root.width
        height: root.height + root.radius
        radius: root.radius
        border.color: Theme.pressed
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.tinted(root.active ? 0xD2D2D2 : 0xEAEAEA, root.chromeColor) }
            GradientStop { position: 1; color: Theme.tinted(root.active ? 0xC6C6C6 : 0xCECECE, root.chromeColor) }
        }
    }
    MouseArea {
        property point grip

        objectName: "moveArea"
        anchors.fill: parent
        onPressed: mouse => grip = Qt.point(mouse.x, mouse.y)
        onPositionChanged: mouse => root.dragged(mouse.x - grip.x, mouse.y - grip.y)
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: 6
        spacing: Theme.small

        Icon {
            visible: name !== ""
            name: root.iconName
            color: root.titleColor
        }
        CustomHeader {
            objectName: "titleDisplay"
            text: root.title
            color: root.titleColor
            maximumLineCount: 2
            wrapMode: Text.Wrap
        }
        CustomTitleWindowCloseButton {
            objectName: "closeButton"
            visible: root.closable
            color: root.titleColor
            onClicked: root.closeRequested()
        }
    }
}
