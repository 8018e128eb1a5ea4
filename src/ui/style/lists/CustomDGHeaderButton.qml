import QtQuick
import QtQuick.Templates as T
import Tessellor.Style

// A header cell of a table, with its sort arrow to the right of the caption.
T.AbstractButton {
    id: root

    property string iconName
    property int alignment: Text.AlignLeft
    property color textColor: iconName === "" ? Theme.legible(UIIndexes.color("tableHeaderFontColor")) : Theme.accent

    implicitHeight: Theme.touchSize - Theme.small
    font: UIIndexes.font("tableHeader")
    opacity: down ? 0.6 : 1
    contentItem: PlainLabel {
        id: labelDisplay

        rightPadding: root.iconName === "" ? 0 : arrow.width
        horizontalAlignment: root.alignment
        verticalAlignment: Text.AlignVCenter
        text: root.text
        color: root.textColor
        font: root.font
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
        wrapMode: Text.WordWrap
    }

    Icon {
        id: arrow

        x: root.alignment === Text.AlignLeft ? labelDisplay.contentWidth + 2 : root.width - width + 2
        anchors.verticalCenter: parent.verticalCenter
        name: root.iconName
        color: root.textColor
        size: 12
        weight: 3
    }
}
