import QtQuick
import Tessellor.Style

// A site's letters on a square of its colour. A `site` without letters is one that is not chosen yet.
IconTile {
    id: root

    required property var site
    readonly property string letters: site.tileText ?? ""

    size: Theme.touchSize + Theme.tiny
    ink: site.color ?? Theme.muted
    iconName: letters === "" ? "plus" : ""

    PlainLabel {
        anchors.fill: parent
        anchors.margins: 6
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.letters
        color: root.ink
        font: Theme.sized(root.size * 0.29, Font.Black)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 7
        wrapMode: Text.NoWrap
    }
}
