pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessellor.Style

// A header and rows with aligned cells, declared as `TableColumn`s over a `RowModel`. It belongs in a flush `Card`.
//
// Besides its cells' keys a row may hold `heading` (it then names the rows below), `selected` and `tint` (a ground).
// Rows are named `objectName.3`, cells `objectName.3.key` and header cells `objectName.header.key`.
ColumnLayout {
    id: root

    property list<TableColumn> columns
    property RowModel model
    // Takes the room that is left and scrolls in it, instead of being as tall as its rows.
    property bool scrolls: false
    property bool showsHeader: true
    property bool tappable: false
    property string sortKey
    property bool sortDescending: true
    property string emptyText: "Nothing to show yet."
    property string emptyIconName: "list"
    property int rowHeight: Theme.touchSize + Theme.tiny
    property int columnSpacing: 6
    readonly property int count: list.count
    readonly property var shownColumns: Array.from(columns).filter(column => column.visible)
    readonly property real sharedWidth: {
        const taken = shownColumns.reduce((sum, column) => sum + column.width + columnSpacing, -columnSpacing);
        const sharers = shownColumns.filter(column => column.width === 0).length;
        return Math.max(0, width - 2 * Theme.margin - taken) / Math.max(1, sharers);
    }

    signal rowTapped(int index)
    // A check box or a button of a row.
    signal cellTapped(int index, string key)
    signal sortRequested(string key)

    Layout.fillWidth: true
    Layout.fillHeight: scrolls
    spacing: 0

    Item {
        Layout.fillWidth: true
        implicitHeight: header.implicitHeight
        visible: root.showsHeader

        Row {
            id: header

            x: Theme.margin
            spacing: root.columnSpacing

            Repeater {
                model: root.shownColumns

                CustomDGHeaderButton {
                    required property TableColumn modelData

                    objectName: root.objectName + ".header." + modelData.key
                    width: modelData.width || root.sharedWidth
                    height: root.shownColumns.some(column => column.sortable) ? Theme.touchSize : implicitHeight
                    text: modelData.title
                    alignment: modelData.alignment
                    enabled: modelData.sortable
                    iconName: root.sortKey !== modelData.key ? "" : root.sortDescending ? "down" : "up"
                    onClicked: root.sortRequested(modelData.key)
                }
            }
        }
    }
    Divider { visible: root.showsHeader }
    EmptyState {
        visible: list.count === 0 && root.emptyText !== ""
        iconName: root.emptyIconName
        text: root.emptyText
    }
    CustomList {
        id: list

        objectName: root.objectName + ".list"
        scrolls: root.scrolls
        model: root.model
        delegate: T.AbstractButton {
            id: line

            required property int index
            required property var row
            readonly property bool isHeading: row.heading !== undefined

            objectName: root.objectName + "." + index
            width: list.width
            height: isHeading ? Theme.touchSize - Theme.small : root.rowHeight
            onClicked: if (root.tappable && !isHeading) root.rowTapped(index)
            background: Rectangle {
                color: root.tappable && line.down ? Theme.pressed
                     : line.row.selected ? Theme.highlight
                     : line.row.tint ?? (line.index % 2 === 1 && !line.isHeading ? Theme.stripe : "transparent")
            }

            Rectangle {
                width: 3
                height: line.height
                visible: line.row.selected ?? false
                color: Theme.accent
            }
            SectionHeading {
                anchors.fill: parent
                leftPadding: Theme.margin
                bottomPadding: 6
                verticalAlignment: Text.AlignBottom
                visible: line.isHeading
                text: line.row.heading ?? ""
                color: Theme.accent
            }
            Row {
                x: Theme.margin
                spacing: root.columnSpacing
                visible: !line.isHeading

                Repeater {
                    model: root.shownColumns

                    TableCell {
                        required property TableColumn modelData

                        objectName: line.objectName + "." + modelData.key
                        width: modelData.width || root.sharedWidth
                        height: line.height
                        column: modelData
                        row: line.row
                        onTapped: root.cellTapped(line.index, modelData.key)
                    }
                }
            }
        }
    }
}
