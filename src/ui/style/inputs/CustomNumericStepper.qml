import QtQuick
import Tessellor.Style

// A whole number between `minimum` and `maximum`, stepped or typed. The controller answers `edited` with a new `value`.
// Its controls are named `objectName.down`, `.field` and `.up`.
InputSkin {
    id: root

    property int value: 0
    property int minimum: 0
    property int maximum: 99

    signal edited(int value)

    function propose(wanted: int) {
        const held = Math.max(minimum, Math.min(maximum, wanted));
        if (held !== value)
            edited(held);
    }

    function takeTypedNumber() {
        const typed = parseInt(field.text);
        if (!isNaN(typed) && typed !== value)
            propose(typed);
        field.text = Qt.binding(() => root.value);
    }

    function step(by: int) {
        takeTypedNumber();
        propose(value + by);
    }

    implicitWidth: 3 * Theme.touchSize
    implicitHeight: Theme.touchSize
    focused: field.activeFocus

    HoverHandler {
        onHoveredChanged: if (!hovered) field.focus = false
    }
    IconButton {
        objectName: root.objectName + ".down"
        iconName: "minus"
        text: "Less"
        enabled: root.value > root.minimum
        onClicked: root.step(-1)
    }
    TextInput {
        id: field

        objectName: root.objectName + ".field"
        anchors.fill: parent
        anchors.leftMargin: Theme.touchSize
        anchors.rightMargin: Theme.touchSize
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        text: root.value
        color: UIIndexes.color("numericStepperTextColor")
        font: Theme.strongFont
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /\d{0,4}/ }
        onEditingFinished: root.takeTypedNumber()
    }
    IconButton {
        objectName: root.objectName + ".up"
        anchors.right: parent.right
        iconName: "plus"
        text: "More"
        enabled: root.value < root.maximum
        onClicked: root.step(1)
    }
}
