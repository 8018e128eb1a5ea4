import QtQuick
import Tessellor.Style

// The button of an action. `chromeColor` gives one button another colour.
PushButton {
    id: root

    property color chromeColor: UIIndexes.color("buttonBackgroundColor")

    textColor: UIIndexes.color("buttonTextColor")
    background: ButtonSkin {
        button: root
        chromeColor: root.chromeColor
    }
}
