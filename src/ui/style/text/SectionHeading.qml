import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// Names the cards or rows that follow it.
PlainLabel {
    Layout.topMargin: Theme.tiny
    color: Theme.muted
    font.family: Theme.labelFont.family
    font.pixelSize: Theme.labelFont.pixelSize
    font.weight: Theme.labelFont.weight
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.8
}
