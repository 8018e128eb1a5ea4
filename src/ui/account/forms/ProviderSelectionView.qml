pragma ComponentBehavior: Bound

import QtQuick
import Tessellor.Style
import Tessellor.Account

PopupFrame {
    id: root

    required property ProviderSelection controller

    objectName: "providerSelection"
    title: "Select Provider"
    padding: Theme.small
    spacing: 0

    Repeater {
        model: root.controller.sites

        SiteRow {
            required property var modelData

            objectName: "btn" + modelData.key
            site: modelData
            text: modelData.label
            detail: modelData.blurb
            busy: root.controller.pendingProvider === modelData.provider
            onClicked: root.controller.choose(modelData.provider)
        }
    }
}
