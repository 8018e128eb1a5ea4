import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// The two rosters of a trade, its children: side by side where there is room, and else one at a time under a switch.
// Each is `visible` as `showsFirst` or `showsSecond` says.
ColumnLayout {
    id: root

    property bool wide: false
    property var titles: ["", ""]
    // How many players each side has ticked.
    property var counts: [0, 0]
    default property alias rosters: columns.data
    readonly property bool showsFirst: wide || side.currentIndex === 0
    readonly property bool showsSecond: wide || side.currentIndex === 1

    Layout.fillHeight: false
    spacing: Theme.gap

    SegmentedControl {
        id: side

        objectName: "side"
        visible: !root.wide
        options: root.titles.map((title, index) => root.counts[index] > 0 ? title + " (" + root.counts[index] + ")" : title)
        onChosen: index => side.currentIndex = index
    }
    Columns { id: columns }
}
