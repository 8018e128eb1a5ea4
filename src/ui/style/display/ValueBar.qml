import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// A name and a figure over a bar that shows the figure as a `share` from 0 to 1.
ColumnLayout {
    id: root

    property string label
    property string text
    property real share: 0
    property color color: Theme.accent

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: 6

    RowLayout {
        PlainLabel {
            text: root.label
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
        PlainLabel {
            Layout.fillWidth: false
            text: root.text
            font: Theme.strongFont
        }
    }
    ProgressBar {
        value: root.share
        barColor: root.color
    }
}
