import QtQuick
import Tessellor.Style

// A word or a figure in a tinted pill.
Rectangle {
    id: root

    property string text
    property color ink: Theme.accent

    implicitWidth: Math.max(34, metrics.advanceWidth + Theme.gap)
    implicitHeight: 22
    visible: text !== ""
    radius: 6
    color: Theme.alpha(ink, 0.18)

    TextMetrics {
        id: metrics

        font: Theme.labelFont
        text: root.text
    }
    PlainLabel {
        anchors.fill: parent
        anchors.margins: 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.text
        color: root.ink
        font: Theme.labelFont
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }
}
