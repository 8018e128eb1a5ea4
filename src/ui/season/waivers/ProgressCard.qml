import QtQuick
import Tessellor.Style
import Tessellor.Season

// Shown while its task runs.
Card {
    id: root

    required property WaiverProgress progress

    objectName: "waiverProgress"
    visible: progress.visible
    spacing: Theme.small

    ValueBar {
        label: root.progress.task
        text: root.progress.percent
        share: root.progress.fraction
    }
    Caption { text: root.progress.timeRemaining }
}
