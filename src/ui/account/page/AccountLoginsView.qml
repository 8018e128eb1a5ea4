pragma ComponentBehavior: Bound

import QtQuick
import Tessellor.Style
import Tessellor.Account

PopupFrame {
    id: root

    required property AccountLogins controller

    objectName: "accountLogins"
    title: "Linked accounts"
    iconName: "key"
    placement: PopupSurface.BelowHeader
    closesSoftly: true
    padding: Theme.small
    spacing: 0

    Repeater {
        model: root.controller.panels

        SiteRow {
            id: panel

            required property var modelData

            function change() {
                root.controller.changeLogin(site.provider);
                if (!modelData.staysOpen)
                    root.closeSoftly();
            }

            objectName: "panel" + site.key
            site: modelData.site
            text: site.label
            detail: modelData.detail
            leadsOn: false
            onClicked: change()

            LinkButton {
                objectName: "change"
                text: "Change"
                onClicked: panel.change()
            }
        }
    }
    EmptyState {
        visible: root.controller.panels.length === 0
        iconName: "key"
        text: "No league site is linked to this account yet."
    }
}
