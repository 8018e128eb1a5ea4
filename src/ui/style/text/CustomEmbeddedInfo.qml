import QtQuick
import Tessellor.Style

// An instruction, or the name of an entry.
PlainLabel {
    color: UIIndexes.color("instTextColor")
    font: UIIndexes.font("instText")
}
