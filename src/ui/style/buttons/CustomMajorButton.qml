import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// The one thing a screen most wants done: sign in, create an account, add a league.
PushButton {
    id: root

    Layout.fillWidth: true
    implicitHeight: Theme.touchSize + Theme.tiny
    textColor: hovered || down ? Theme.text : UIIndexes.color("button2TextColor")
    font: UIIndexes.font("button2Text")
    background: CustomButtonSkin { button: root }
}
