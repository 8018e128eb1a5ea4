import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessellor.Style

// A row of a list or of a flush card: an icon or a position, a text over its detail, a value, then any children.
T.Button {
    id: root

    property string iconName
    property color iconColor: Theme.accent
    property string position
    property string detail
    property string value
    property color textColor: Theme.text
    property color valueColor: Theme.text
    property bool selected: false
    // A row that leads somewhere ends in an arrow.
    property bool leadsOn: false
    property bool tappable: true
    property real radius: 0
    default property alias trailing: extras.data

    Layout.fillWidth: true
    implicitHeight: Math.max(Theme.touchSize + Theme.tiny, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: Theme.margin
    verticalPadding: Theme.small
    hoverEnabled: tappable && enabled
    focusPolicy: tappable ? Qt.TabFocus : Qt.NoFocus
    down: tappable && pressed
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: TouchSkin {
        button: root
        radius: root.radius

        Rectangle {
            anchors.fill: parent
            visible: root.selected
            radius: root.radius
            color: Theme.highlight
        }
    }
    contentItem: RowLayout {
        spacing: Theme.gap

        IconTile {
            visible: root.iconName !== ""
            iconName: root.iconName
            ink: root.iconColor
        }
        PositionBadge { text: root.position }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: 2

            PlainLabel {
                text: root.text
                color: root.textColor
                font: Theme.strongFont
                elide: Text.ElideRight
                maximumLineCount: 2
            }
            Caption {
                visible: text !== ""
                text: root.detail
            }
        }
        PlainLabel {
            Layout.fillWidth: false
            visible: text !== ""
            text: root.value
            color: root.valueColor
            font: Theme.strongFont
        }
        RowLayout {
            id: extras

            Layout.fillWidth: false
            visible: children.length > 0
            spacing: Theme.tiny
        }
        Icon {
            visible: root.leadsOn
            name: "right"
            size: 16
            color: Theme.muted
        }
    }
}
