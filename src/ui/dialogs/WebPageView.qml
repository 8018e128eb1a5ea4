import QtQuick
import Tessellor.Style
import Tessellor.Shell
import Tessellor.Dialogs

PopupFrame {
    id: root

    required property WebPagePopup controller

    objectName: "webPage"
    placement: PopupSurface.FullScreen
    scrolls: false
    padding: 0
    title: controller.title
    iconName: "globe"

    WebPane {
        objectName: "webView"
        url: root.controller.pageURL
    }
}
