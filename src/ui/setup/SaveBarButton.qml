import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessellor.Style

// An icon over a short caption.
T.Button {
    id: root

    property string iconName
    property color ink: Theme.text

    implicitHeight: implicitContentHeight + 2 * verticalPadding
    verticalPadding: Theme.small
    hoverEnabled: enabled
    opacity: enabled ? 1 : Theme.disabledOpacity * Theme.disabledOpacity

    background: TouchSkin { button: root }
    contentItem: ColumnLayout {
        spacing: Theme.tiny

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: root.iconName
            color: root.ink
        }
        PlainLabel {
            horizontalAlignment: Text.AlignHCenter
            text: root.text
            color: root.ink
            font: Theme.labelFont
            wrapMode: Text.NoWrap
        }
    }
}
