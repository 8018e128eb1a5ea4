import QtQuick
import Tessellor.Style

CustomButton {
    required property TableCell cell

    topInset: 7
    bottomInset: 7
    horizontalPadding: Theme.tiny
    text: cell.text
    iconName: cell.column.iconName
    chromeColor: cell.row[cell.column.key + "Color"] ?? UIIndexes.color("buttonBackgroundColor")
    onClicked: cell.tapped()
}
