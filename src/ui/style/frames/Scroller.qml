import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessellor.Style

// A column that scrolls when it is taller than its room. Without `scrolls` it is exactly as tall as that room.
Flickable {
    id: root

    property bool scrolls: true
    property real padding: Theme.margin
    property real maximumWidth: Infinity
    // Centres a column that is shorter than its room.
    property bool centered: false
    property alias spacing: column.spacing
    default property alias content: column.data
    readonly property real columnHeight: column.implicitHeight + 2 * padding

    contentHeight: scrolls ? columnHeight : height
    interactive: contentHeight > height + 1
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    T.ScrollIndicator.vertical: ScrollMark {}

    ColumnLayout {
        id: column

        x: Math.round((root.width - width) / 2)
        y: root.padding + (root.centered ? Math.max(0, Math.round((root.height - root.contentHeight) * 0.4)) : 0)
        width: Math.min(root.maximumWidth, root.width - 2 * root.padding)
        height: root.scrolls ? implicitHeight : root.height - 2 * root.padding
        spacing: Theme.gap
    }
}
