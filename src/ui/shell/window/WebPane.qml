import QtQuick
import QtQuick.Layouts
import QtWebView
import Tessellor.Style
import Tessellor.Shell

// A web page, for a popup with `scrolls: false`. The browser engine starts only when the first of these is made.
Rectangle {
    id: root

    property alias url: view.url
    readonly property alias title: view.title
    readonly property alias loading: view.loading

    // A page has finished loading, or has failed to.
    signal loaded(bool succeeded)

    Layout.fillWidth: true
    Layout.fillHeight: true
    color: Theme.rgb(Colors.WHITE)
    Component.onCompleted: WebSessions.noteView()

    WebView {
        id: view

        anchors.fill: parent
        onLoadingChanged: request => {
            if (request.status === WebView.LoadSucceededStatus || request.status === WebView.LoadFailedStatus)
                root.loaded(request.status === WebView.LoadSucceededStatus);
        }
    }
    ProgressBar {
        width: root.width
        height: 3
        radius: 0
        visible: view.loading
        value: view.loadProgress / 100
    }
}
