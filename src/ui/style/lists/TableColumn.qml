import QtQuick

// A column of a `DataTable`. Its cells show `row[key]`; a row without that key leaves the cell empty. A row may add
// `<key>Color` (the ink), `<key>Fill` (the ground), `<key>Detail` (a second line) and `<key>Enabled`.
QtObject {
    enum Kind {
        Name,     // a text, at the left
        Numeric,  // a number, at the right
        Centered, // a short text, in the middle
        Position, // a position badge
        Tick,     // a check box; the value is whether it is ticked
        Action    // a button; the value is its caption, or "" to show only `iconName`
    }

    property string key
    property string title
    property int kind: TableColumn.Name
    // Columns of width 0 share the room that the others leave.
    property real width: kind === TableColumn.Name ? 0 : kind === TableColumn.Numeric ? 52
                       : kind === TableColumn.Position ? 46 : 44
    property bool visible: true
    property bool sortable: false
    property string iconName
    readonly property int alignment: kind === TableColumn.Name ? Text.AlignLeft
                                   : kind === TableColumn.Numeric ? Text.AlignRight : Text.AlignHCenter
}
