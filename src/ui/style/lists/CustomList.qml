import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessellor.Style

// A list over a `RowModel`. It is as tall as its rows; with `scrolls` it takes the room that is left and scrolls in it.
ListView {
    id: root

    property bool scrolls: false
    readonly property RowModel rows: model as RowModel

    readonly property font contentFont: UIIndexes.font("tableContent")
    readonly property color contentColor: UIIndexes.color("tableContentFontColor")
    readonly property color selectionColor: UIIndexes.color("tableRowSelectionColor")
    readonly property color rollOverColor: UIIndexes.color("tableRowRollOverColor")
    readonly property color selectedTextColor: readableOn(selectionColor, UIIndexes.color("tableTextSelectionColor"))
    readonly property color rollOverTextColor: readableOn(rollOverColor, UIIndexes.color("tableTextRollOverColor"))

    // The phone theme has black on black for both.
    function readableOn(ground: color, ink: color): color {
        return Qt.colorEqual(ground, ink) ? contentColor : ink;
    }

    Layout.fillWidth: true
    Layout.fillHeight: scrolls
    implicitHeight: scrolls ? 2 * Theme.touchSize : contentHeight
    interactive: contentHeight > height + 1
    clip: true
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollIndicator.vertical: ScrollMark {}

    Connections {
        function onScrollRequested(index) {
            root.forceLayout();
            root.positionViewAtIndex(index, ListView.Beginning);
        }

        target: root.rows
    }
}
