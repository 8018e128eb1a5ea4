import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// A number that matters, over what it means. The `hero` is the largest thing on its page.
ColumnLayout {
    id: root

    property string text
    property string caption
    property color color: Theme.text
    property bool hero: false
    property int alignment: Text.AlignHCenter

    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.preferredWidth: Theme.equalShare
    Layout.alignment: Qt.AlignTop
    spacing: 0

    PlainLabel {
        horizontalAlignment: root.alignment
        text: root.text === "" ? "–" : root.text
        color: root.text === "" ? Theme.faint : root.color
        font: root.hero ? Theme.heroFont : Theme.figureFont
        fontSizeMode: Text.HorizontalFit
        wrapMode: Text.NoWrap
    }
    Caption {
        horizontalAlignment: root.alignment
        visible: text !== ""
        text: root.caption
    }
}
