import QtQuick
import Tessellor.Style

// A `ListRow` that ends in a check box. The controller answers `clicked` with a new `ticked`.
ListRow {
    id: root

    property bool ticked: false

    Accessible.role: Accessible.CheckBox
    Accessible.checked: ticked

    CheckBoxSkin {
        button: root
        ticked: root.ticked
    }
}
