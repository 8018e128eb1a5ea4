import QtQuick
import Tessellor.Style

// The title of a page or a popup.
PlainLabel {
    color: UIIndexes.color("headerTextColor")
    font: UIIndexes.font("headerText")
    elide: Text.ElideRight
    wrapMode: Text.NoWrap
}
