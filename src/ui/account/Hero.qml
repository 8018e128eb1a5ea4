pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// The head of a signed-out face: the logo in a mosaic that fades away around it, a title and a line of text.
ColumnLayout {
    id: root

    property string title
    property string text
    property bool compact: false

    Layout.bottomMargin: Theme.small
    spacing: Theme.small

    Item {
        id: mosaic

        readonly property int pitch: 26
        readonly property int columns: 15
        readonly property int rows: root.compact ? 3 : 7

        Layout.fillWidth: true
        Layout.bottomMargin: Theme.tiny
        implicitHeight: rows * pitch

        Repeater {
            model: mosaic.columns * mosaic.rows

            Rectangle {
                required property int index
                // In tiles from the middle.
                readonly property int across: index % mosaic.columns - (mosaic.columns - 1) / 2
                readonly property int down: Math.floor(index / mosaic.columns) - (mosaic.rows - 1) / 2
                readonly property real nearness: Math.max(0, 1 - Math.hypot(across / 7.4, down / 4.1))
                // Looks random, and is the same at every start.
                readonly property real grain: (index * index * 7 + index * 13) % 11 / 10

                x: Math.round((mosaic.width - width) / 2) + across * mosaic.pitch
                y: (mosaic.height - height) / 2 + down * mosaic.pitch
                width: mosaic.pitch - Theme.tiny
                height: width
                radius: 5
                visible: Math.abs(across) > 1 || Math.abs(down) > 1
                color: Theme.alpha(Theme.brand, nearness * (0.15 + 0.6 * grain))
            }
        }
        Logo {
            x: Math.round((mosaic.width - width) / 2)
            y: (mosaic.height - height) / 2
            size: 3 * mosaic.pitch - Theme.tiny
        }
    }
    Heading {
        horizontalAlignment: Text.AlignHCenter
        text: root.title
        font: Theme.figureFont
    }
    CustomPage {
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        horizontalAlignment: Text.AlignHCenter
        text: root.text
        color: Theme.muted
    }
}
