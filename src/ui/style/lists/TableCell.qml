import QtQuick
import Tessellor.Style

// One cell of a `DataTable`, drawn as its column's kind asks.
Loader {
    id: root

    required property TableColumn column
    required property var row
    readonly property var value: row[column.key]
    readonly property string text: String(value ?? "")

    signal tapped

    active: value !== undefined
    enabled: row[column.key + "Enabled"] ?? true
    Component.onCompleted: setSource(column.kind === TableColumn.Position ? "PositionCell.qml"
                                   : column.kind === TableColumn.Tick ? "TickCell.qml"
                                   : column.kind === TableColumn.Action ? "ActionCell.qml" : "TextCell.qml",
                                     { cell: root })
}
