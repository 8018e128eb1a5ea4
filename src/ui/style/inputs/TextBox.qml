import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessellor.Style

// Several lines of input. It grows with its text.
T.TextArea {
    id: root

    Layout.fillWidth: true
    implicitHeight: Math.max(2 * Theme.touchSize, contentHeight + topPadding + bottomPadding)
    padding: Theme.gap
    opacity: enabled ? 1 : Theme.disabledOpacity
    color: UIIndexes.color("textInputTextColor")
    font: Theme.bodyFont
    selectionColor: UIIndexes.color("textInputSelectionColor")
    selectedTextColor: color
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    background: InputSkin { focused: root.activeFocus }

    PlainLabel {
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        visible: root.length === 0 && root.preeditText === ""
        text: root.placeholderText
        color: Theme.muted
    }
}
