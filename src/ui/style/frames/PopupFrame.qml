import QtQuick
import Tessellor.Style

// A popup with a title bar. A light `chromeColor`, such as a warning's, needs the black `titleColor`.
PopupSurface {
    id: root

    property alias title: bar.title
    property alias iconName: bar.iconName
    property alias titleColor: bar.titleColor
    property alias chromeColor: bar.chromeColor
    property alias closable: bar.closable
    // Whether the close button fades the popup out, rather than asking its controller to dismiss it.
    property bool closesSoftly: false

    header: CustomTitleWindowSkin {
        id: bar

        titleColor: Theme.rgb(Colors.WHITE)
        chromeColor: Theme.raised
        active: root.active
        radius: root.edge === 0 ? 0 : Theme.cardRadius
        onCloseRequested: root.closesSoftly ? root.closeSoftly() : root.popup.dismiss()
        onDragged: (dx, dy) => {
            if (root.edge > 0)
                root.offset = Qt.point(root.offset.x + dx, root.offset.y + dy);
        }
    }
}
