import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// A card that a tap on its title row opens and closes. That row is named `objectName.toggle`.
Rectangle {
    id: root

    property string title
    property alias detail: toggle.detail
    property alias iconName: toggle.iconName
    property alias iconColor: toggle.iconColor
    property alias value: toggle.value
    property alias valueColor: toggle.valueColor
    property bool expanded: false
    property bool flush: false
    default property alias content: body.data

    Layout.fillWidth: true
    implicitHeight: toggle.height + (expanded ? body.implicitHeight + (flush ? Theme.small : Theme.margin) : 0)
    radius: Theme.cardRadius
    color: Theme.surface
    border.color: Theme.hovered

    ListRow {
        id: toggle

        objectName: root.objectName + ".toggle"
        width: root.width
        height: Math.max(implicitHeight, Theme.headerHeight)
        radius: root.radius
        text: root.title
        onClicked: root.expanded = !root.expanded

        CustomMaximizeImage { visible: !root.expanded }
        CustomMinimizeImage { visible: root.expanded }
    }
    ColumnLayout {
        id: body

        x: root.flush ? 0 : Theme.margin
        y: toggle.height
        width: root.width - 2 * x
        visible: root.expanded
        spacing: root.flush ? 0 : Theme.gap
    }
}
