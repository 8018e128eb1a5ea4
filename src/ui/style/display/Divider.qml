import QtQuick
import QtQuick.Layouts
import Tessellor.Style

Rectangle {
    Layout.fillWidth: true
    implicitHeight: Theme.hairline
    color: Theme.line
}
