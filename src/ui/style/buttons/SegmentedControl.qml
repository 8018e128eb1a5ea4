pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// One choice among two to five, all in sight. The segments are named `objectName.index`.
Rectangle {
    id: root

    property var options: []
    property int currentIndex: 0
    property color statusColor: "transparent"

    signal chosen(int index)

    Layout.fillWidth: true
    implicitHeight: Theme.touchSize
    radius: Theme.controlRadius
    color: statusColor.a > 0 ? statusColor : Theme.hovered
    border.color: Theme.line
    opacity: enabled ? 1 : Theme.disabledOpacity

    Row {
        Repeater {
            model: root.options

            PushButton {
                id: segment

                required property int index
                required property string modelData
                readonly property bool selected: index === root.currentIndex

                objectName: root.objectName + "." + index
                width: root.width / root.options.length
                height: root.height
                horizontalPadding: Theme.small
                opacity: 1
                text: modelData
                textColor: selected ? Theme.text : Theme.muted
                onClicked: root.chosen(index)
                background: Item {
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 3
                        radius: Theme.controlRadius - 3
                        color: segment.selected ? Theme.outline : segment.down ? Theme.pressed : "transparent"
                    }
                }
            }
        }
    }
}
