import QtQuick
import QtQuick.Templates as T
import Tessellor.Style

// A small switch among several in a `Flow`, such as a position filter. The controller decides `selected`.
T.AbstractButton {
    id: root

    property bool selected: false
    property color color: Theme.accent

    implicitWidth: Math.max(Theme.touchSize, implicitContentWidth + 2 * Theme.gap + Theme.tiny)
    implicitHeight: Theme.touchSize
    topInset: 6
    bottomInset: 6
    opacity: enabled ? 1 : Theme.disabledOpacity
    background: Rectangle {
        radius: height / 2
        color: root.selected ? Theme.alpha(root.color, 0.2) : root.down ? Theme.pressed : "transparent"
        border.color: root.selected ? root.color : Theme.outline
    }
    contentItem: CustomEmbeddedInfo {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        text: root.text
        color: root.selected ? Theme.text : Theme.muted
    }
}
