import QtQuick
import Tessellor.Style

CustomDGRowLabel {
    id: root

    required property TableCell cell
    readonly property string key: cell.column.key

    bottomPadding: detail.text === "" ? 0 : Theme.margin
    horizontalAlignment: cell.column.alignment
    fontSizeMode: cell.column.kind === TableColumn.Name ? Text.FixedSize : Text.HorizontalFit
    minimumPixelSize: 9
    text: cell.text
    color: cell.row[key + "Color"] ?? UIIndexes.color("tableContentFontColor")
    backgroundColor: cell.row[key + "Fill"] ?? "transparent"

    Caption {
        id: detail

        y: root.height / 2 + 1
        width: root.width
        horizontalAlignment: root.cell.column.alignment
        text: root.cell.row[root.key + "Detail"] ?? ""
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }
}
