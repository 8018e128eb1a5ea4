import QtQuick
import QtQuick.Templates as T
import Tessellor.Style

// The face of a major button.
Rectangle {
    id: root

    required property T.AbstractButton button
    property color faceColor: UIIndexes.color("button2BackgroundColor")

    radius: Theme.controlRadius
    border.color: Theme.alpha(Theme.text, button.visualFocus ? 1 : 0.12)
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.darker(root.faceColor, root.button.down ? 1.5 : 1) }
        GradientStop { position: 1; color: Qt.darker(root.faceColor, root.button.down ? 1.5 : 1.2) }
    }
}
