import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// A label, with an optional hint, and its compact control (a stepper, a picker) at the right.
RowLayout {
    id: root

    property string label
    property string hint

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gap

    ColumnLayout {
        spacing: 2

        CustomEmbeddedInfo { text: root.label }
        Caption {
            visible: text !== ""
            text: root.hint
        }
    }
}
