import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Account

PopupFrame {
    id: root

    required property YahooSessionForm controller

    objectName: "yahooSessionForm"
    title: "Yahoo authentication"
    buttons: CustomButton {
        objectName: "Authenticate"
        text: "Authenticate Now"
        onClicked: root.controller.authenticate()
    }

    RowLayout {
        spacing: Theme.gap

        SiteTile { site: root.controller.site }
        CustomPage {
            text: "Yahoo's own sign-in page opens inside Tessellor."
            color: Theme.muted
        }
    }
    CustomPage {
        objectName: "msg"
        text: root.controller.msg
    }
}
