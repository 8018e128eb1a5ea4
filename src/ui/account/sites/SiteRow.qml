import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessellor.Style

// A tappable row that begins with a site's tile: a text over its detail, any children, and an arrow.
T.Button {
    id: root

    required property var site
    property string detail
    property color textColor: Theme.text
    property bool busy: false
    property bool leadsOn: true
    property real radius: Theme.controlRadius
    default property alias trailing: extras.data

    Layout.fillWidth: true
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: Theme.small
    hoverEnabled: enabled
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: TouchSkin {
        button: root
        radius: root.radius
    }
    contentItem: RowLayout {
        spacing: Theme.gap

        SiteTile { site: root.site }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: 2

            PlainLabel {
                text: root.text
                color: root.textColor
                font: Theme.sized(16, Font.Medium)
                elide: Text.ElideRight
                maximumLineCount: 2
            }
            Caption {
                visible: text !== ""
                text: root.detail
                elide: Text.ElideRight
                maximumLineCount: 2
            }
        }
        RowLayout {
            id: extras

            Layout.fillWidth: false
            visible: children.length > 0
            spacing: 0
        }
        Spinner {
            visible: root.busy
            size: Theme.iconSize
        }
        Icon {
            visible: root.leadsOn && !root.busy
            name: "right"
            size: Theme.margin
            color: Theme.muted
        }
    }
}
