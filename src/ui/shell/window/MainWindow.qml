import QtQuick
import QtWebView
import Tessellor.Style
import Tessellor.Shell

Window {
    id: root

    required property HomeViewController controller
    // The window's pixels to a point. This is the one place where sizes are scaled.
    required property real density

    title: "Tessellor: Mobile"
    color: Theme.rgb(Colors.BLACK)
    minimumWidth: 320 * density
    minimumHeight: 480 * density
    visible: true
    // The splash screen is drawn first, and stands while the home view is made.
    onFrameSwapped: {
        if (content.status === Loader.Null)
            content.setSource("HomeView.qml", { controller: root.controller });
    }

    Zoom {
        id: zoom

        size: Qt.size(root.width, root.height)
    }
    SplashScreen {
        anchors.centerIn: parent
        visible: content.status !== Loader.Ready
    }
    Loader {
        id: content

        objectName: "interface"
        x: zoom.position.x
        y: zoom.position.y
        width: root.width / root.density
        height: root.height / root.density
        focus: true
        transform: Scale {
            xScale: root.density * zoom.scale.width
            yScale: root.density * zoom.scale.height
        }

        Behavior on x {
            enabled: !zoom.following

            NumberAnimation { duration: Theme.animationTime }
        }
        Behavior on y {
            enabled: !zoom.following

            NumberAnimation { duration: Theme.animationTime }
        }
    }
    // The web views share their cookies, so this hidden one can empty them at a log-off whether or not another is open.
    Component {
        id: cookieCleaner

        WebView {
            visible: false
        }
    }
    Connections {
        target: WebSessions

        function onClearing() {
            const view = cookieCleaner.createObject(root) as WebView;
            view.deleteAllCookies();
            view.destroy();
        }
    }
    Item {
        anchors.fill: parent

        PinchHandler {
            property real appliedScale: 1

            target: null
            onActiveChanged: appliedScale = 1
            onActiveScaleChanged: {
                if (active)
                    zoom.pinch(activeScale / appliedScale, activeScale / appliedScale);
                appliedScale = activeScale;
            }
        }
        PointHandler {
            onActiveChanged: active ? zoom.press(content, point.scenePosition) : zoom.release()
            onPointChanged: if (active) zoom.move(point.scenePosition)
        }
    }
}
