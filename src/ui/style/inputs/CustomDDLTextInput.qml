import QtQuick
import Tessellor.Style

// The text part of a `PickerField`: the choice or, while there is none, the prompt.
PlainLabel {
    property string choice
    property string prompt

    verticalAlignment: Text.AlignVCenter
    text: choice === "" ? prompt : choice
    color: choice === "" ? Theme.muted : UIIndexes.color("pullDownTextColor")
    font: UIIndexes.font("pullDownText")
    elide: Text.ElideRight
    wrapMode: Text.NoWrap
}
