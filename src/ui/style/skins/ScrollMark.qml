import QtQuick
import QtQuick.Templates as T
import Tessellor.Style

// The thin mark that shows how far a list or a page is scrolled.
T.ScrollIndicator {
    id: root

    implicitWidth: 5
    implicitHeight: 5
    padding: 1
    visible: size < 1
    contentItem: Rectangle {
        radius: 1.5
        color: UIIndexes.color("scrollBarSliderColor")
        opacity: root.active ? 1 : 0.5
    }
}
