import QtQuick
import Tessellor.Style
import Tessellor.Account

// One league slot. A linked league lies on a card, an empty slot is only an outline.
SiteRow {
    id: root

    required property var row

    signal reenter

    objectName: "slot" + row.leagueId
    Accessible.name: row.leagueProviderAndName
    site: row.site
    text: row.title
    detail: row.detail
    textColor: row.isEmpty ? Theme.muted : Theme.text
    enabled: row.takesTaps
    padding: Theme.gap
    radius: Theme.cardRadius

    background: TouchSkin {
        button: root
        radius: root.radius

        Rectangle {
            anchors.fill: parent
            z: -1
            radius: root.radius
            color: root.row.isEmpty ? "transparent" : Theme.surface
            border.color: root.row.isSelected ? Theme.alpha(Theme.accent, 0.6)
                                              : root.row.isEmpty ? Theme.pressed : Theme.hovered
        }
    }

    IconButton {
        objectName: "reenter"
        visible: root.row.canReenter
        iconName: "trash"
        text: "Re-Enter"
        color: Theme.muted
        onClicked: root.reenter()
    }
}
