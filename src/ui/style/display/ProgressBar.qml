import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// How far a task has come. A value outside the range is held at the nearer end.
Rectangle {
    id: track

    property real value: 0
    property real minimum: 0
    property real maximum: 1
    property color barColor: Theme.accent
    // An object with a signal `progress(bytesLoaded, bytesTotal)` for the bar to follow.
    property QtObject eventSource: null
    readonly property real share: maximum > 0 ? (Math.max(minimum, Math.min(maximum, value)) / maximum) || 0 : 0

    Layout.fillWidth: true
    implicitHeight: 6
    radius: height / 2
    color: Theme.pressed

    Rectangle {
        width: track.width * track.share
        height: track.height
        radius: track.radius
        color: track.barColor
    }
    Connections {
        function onProgress(bytesLoaded, bytesTotal) {
            track.maximum = bytesTotal;
            track.value = bytesLoaded;
        }

        target: track.eventSource
    }
}
