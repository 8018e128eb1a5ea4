import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// Its children side by side at equal widths, or with `stacked` one under another: `stacked: !page.wide`.
GridLayout {
    id: root

    property bool stacked: false
    property real spacing: Theme.gap

    Layout.fillWidth: true
    Layout.fillHeight: false
    flow: stacked ? GridLayout.TopToBottom : GridLayout.LeftToRight
    columnSpacing: spacing
    rowSpacing: spacing
    onChildrenChanged: {
        for (let i = 0; i < root.children.length; ++i) {
            root.children[i].Layout.fillWidth = true;
            root.children[i].Layout.preferredWidth = Theme.equalShare;
            root.children[i].Layout.alignment = Qt.AlignTop;
        }
    }
}
