import QtQuick
import Tessellor.Style

// Running text.
PlainLabel {
    color: UIIndexes.color("pageTextColor")
    font: UIIndexes.font("pageText")
    lineHeight: 1.2
}
