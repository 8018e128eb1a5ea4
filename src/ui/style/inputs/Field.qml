import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// An input under its label, with an optional hint below.
ColumnLayout {
    id: root

    property string label
    property string hint
    default property alias content: inputs.data

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: 6

    Caption {
        visible: text !== ""
        text: root.label
    }
    ColumnLayout {
        id: inputs

        spacing: Theme.small
    }
    Caption {
        visible: text !== ""
        text: root.hint
    }
}
