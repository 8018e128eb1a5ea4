import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// The logo over the app's name.
ColumnLayout {
    spacing: Theme.tiny

    Logo {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.gap
        size: 84
    }
    Heading {
        horizontalAlignment: Text.AlignHCenter
        text: "Tessellor: Mobile"
    }
    Caption {
        horizontalAlignment: Text.AlignHCenter
        text: "Play for the title"
    }
}
