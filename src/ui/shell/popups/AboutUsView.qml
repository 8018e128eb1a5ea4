import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Shell

PopupFrame {
    id: root

    required property AboutUs controller

    objectName: "aboutUs"
    title: "About"
    preferredWidth: 340
    padding: Theme.large

    SplashScreen { Layout.fillWidth: true }
    Badge {
        objectName: "version"
        Layout.alignment: Qt.AlignHCenter
        text: root.controller.version
    }
    CustomPage {
        horizontalAlignment: Text.AlignHCenter
        text: "Tessellor plays out the rest of your fantasy football season and judges every pick, lineup, claim and "
            + "trade by one measure: your chance to win the league."
    }
}
