import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// A centred line of a few quiet words and the links that follow them.
RowLayout {
    id: root

    property string text

    Layout.alignment: Qt.AlignHCenter
    Layout.fillWidth: false
    spacing: 0

    CustomPage {
        Layout.fillWidth: false
        visible: text !== ""
        text: root.text
        color: Theme.muted
        lineHeight: 1
        wrapMode: Text.NoWrap
    }
}
