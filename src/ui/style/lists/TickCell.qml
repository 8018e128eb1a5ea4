import QtQuick
import Tessellor.Style

CustomCheckBox {
    required property TableCell cell

    ticked: cell.value === true
    onClicked: cell.tapped()
}
