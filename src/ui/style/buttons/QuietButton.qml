import QtQuick
import Tessellor.Style

// An outlined button for what stands beside the main action: cancel, reset, back.
PushButton {
    id: root

    background: TouchSkin {
        button: root
        border.width: Theme.hairline
        border.color: root.visualFocus ? Theme.accent : Theme.outline
    }
}
