pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessellor.Style
import Tessellor.Shell

PopupSurface {
    id: root

    required property DropdownPopup controller
    readonly property int rowHeight: Theme.touchSize + Theme.tiny

    objectName: "dropdownPopup"
    preferredWidth: 340
    padding: 6
    header: RowLayout {
        Layout.margins: Theme.margin
        Layout.bottomMargin: Theme.tiny
        spacing: Theme.small

        Icon {
            name: "list"
            color: Theme.accent
        }
        CustomEmbeddedInfo {
            text: root.controller.titleText
            font: Theme.titleFont
        }
    }
    // The current choice is brought into sight once the panel has its size.
    onViewHeightChanged: scrollTo((controller.selectedIndex + 0.5) * rowHeight)

    EmptyState {
        visible: list.count === 0
        iconName: "list"
        text: "There is nothing to choose from."
    }
    CustomList {
        id: list

        objectName: "list"
        implicitHeight: count * root.rowHeight
        model: root.controller.rows
        delegate: T.Button {
            id: entry

            required property int index
            required property var row
            readonly property bool selected: index === root.controller.selectedIndex

            objectName: "choice." + index
            width: list.width
            height: root.rowHeight
            leftPadding: Theme.gap
            rightPadding: Theme.touchSize
            hoverEnabled: true
            text: row.text
            onClicked: root.controller.closePopup(index)
            background: Rectangle {
                radius: Theme.controlRadius
                color: entry.selected ? list.selectionColor
                     : entry.hovered || entry.down || entry.visualFocus ? list.rollOverColor : "transparent"
            }
            contentItem: PlainLabel {
                verticalAlignment: Text.AlignVCenter
                text: entry.text
                font: list.contentFont
                color: entry.selected ? list.selectedTextColor
                     : entry.hovered ? list.rollOverTextColor : list.contentColor
                elide: Text.ElideRight
                maximumLineCount: 2
            }

            Icon {
                x: entry.width - width - Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                visible: entry.selected
                name: "check"
                color: Theme.accent
            }
        }
    }
}
