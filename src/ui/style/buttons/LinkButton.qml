import QtQuick
import Tessellor.Style

// A tappable text.
PushButton {
    id: root

    horizontalPadding: Theme.small
    textColor: Theme.accent
    background: TouchSkin { button: root }
}
