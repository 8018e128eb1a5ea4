import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// Says why there is nothing to show, or with `busy` that it is on its way. Children, such as a button, follow the text.
ColumnLayout {
    id: root

    property string iconName: "football"
    property string title
    property string text
    property bool busy: false

    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.margins: Theme.large
    spacing: Theme.small

    IconTile {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.tiny
        size: 56
        iconName: root.busy ? "" : root.iconName
        ink: root.busy ? Theme.accent : Theme.muted

        Spinner {
            anchors.centerIn: parent
            visible: root.busy
        }
    }
    PlainLabel {
        horizontalAlignment: Text.AlignHCenter
        visible: text !== ""
        text: root.title
        font: Theme.titleFont
    }
    CustomPage {
        horizontalAlignment: Text.AlignHCenter
        visible: text !== ""
        text: root.text
        color: Theme.muted
    }
}
