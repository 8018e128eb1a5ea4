import QtQuick
import QtQuick.Templates as T
import Tessellor.Style

// The base of all buttons with a caption. `iconName` puts an icon before it, `busy` a spinner.
T.Button {
    id: root

    property string iconName
    property bool busy: false
    property color textColor: Theme.text

    implicitWidth: Math.max(Theme.touchSize, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchSize, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: Theme.margin
    verticalPadding: Theme.tiny
    hoverEnabled: enabled
    opacity: enabled ? 1 : Theme.disabledOpacity
    font: UIIndexes.font("buttonText")

    contentItem: Item {
        implicitWidth: mark.width + content.spacing + caption.naturalWidth
        implicitHeight: labelDisplay.implicitHeight

        TextMetrics {
            id: caption

            readonly property int naturalWidth: Math.ceil(advanceWidth) + 1

            font: root.font
            text: root.text
        }
        Row {
            id: content

            anchors.centerIn: parent
            spacing: mark.visible && root.text !== "" ? Theme.small : 0

            Icon {
                id: mark

                anchors.verticalCenter: parent.verticalCenter
                visible: root.busy || root.iconName !== ""
                size: visible ? 18 : 0
                name: root.busy ? "" : root.iconName
                color: root.textColor

                Spinner {
                    visible: root.busy
                    size: mark.size
                    color: root.textColor
                }
            }
            PlainLabel {
                id: labelDisplay

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(caption.naturalWidth, root.availableWidth - mark.width - content.spacing)
                horizontalAlignment: Text.AlignHCenter
                text: root.text
                font: root.font
                color: root.textColor
            }
        }
    }
}
