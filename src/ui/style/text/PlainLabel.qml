import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// The base of all texts. It shows markup literally, because names and answers from outside pass through it.
Text {
    id: root

    Layout.fillWidth: true
    color: Theme.text
    font: Theme.bodyFont
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    onLineCountChanged: LayoutRepair.revisit(root)
}
