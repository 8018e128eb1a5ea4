import QtQuick
import Tessellor.Style
import Tessellor.Shell
import Tessellor.Account

PopupFrame {
    id: root

    required property YahooAuthenticationStageWebView controller

    objectName: "yahooWebView"
    placement: PopupSurface.FullScreen
    scrolls: false
    padding: 0
    title: "Sign in to Yahoo"
    iconName: "globe"

    WebPane {
        id: pane

        objectName: "webView"
        url: root.controller.signInPage
        onLoaded: succeeded => {
            if (succeeded)
                root.controller.readPage(pane.url, pane.title);
        }

        Connections {
            target: root.controller

            function onRestarted() {
                pane.url = root.controller.signInPage;
            }
        }
    }
}
