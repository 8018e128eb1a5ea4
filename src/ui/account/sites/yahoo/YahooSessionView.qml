import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Account

PopupFrame {
    id: root

    required property YahooSessionForm controller

    objectName: "yahooSessionForm"
    title: "Yahoo Authentication"
    buttons: CustomButton {
        objectName: "Authenticate"
        text: "Authenticate Now"
        onClicked: root.controller.authenticate()
    }

    RowLayout {
        spacing: Theme.gap

        SiteTile { site: root.controller.site }
        CustomPage {
            text: "You sign in on Yahoo's own page."
            color: Theme.muted
        }
    }
    CustomPage {
        objectName: "msg"
        text: root.controller.msg
    }
}
