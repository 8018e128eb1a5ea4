import QtQuick
import Tessellor.Style

// A cell of a table.
FilledLabel {
    color: UIIndexes.color("tableContentFontColor")
    backgroundColor: UIIndexes.color("tableOddRowColor")
    font: UIIndexes.font("tableContent")
    elide: Text.ElideRight
    wrapMode: Text.NoWrap
}
