import QtQuick
import Tessellor.Style
import Tessellor.Account

PageFrame {
    id: root

    required property Account controller
    readonly property bool listsLeagues: controller.face === Account.MyLeagues

    objectName: "accountPage"
    centered: !listsLeagues
    maximumWidth: listsLeagues ? Theme.pageWidth : Theme.formWidth
    showsButtons: listsLeagues
    buttons: [
        QuietButton {
            objectName: "addTradeEvaluationLeague"
            iconName: "scales"
            text: "Add for trades"
            enabled: !root.controller.busy
            onClicked: root.controller.addTradeEvaluationLeague()
        },
        CustomMajorButton {
            objectName: "addLeague"
            implicitHeight: Theme.touchSize
            iconName: "plus"
            text: "Add league"
            enabled: !root.controller.busy
            onClicked: root.controller.addLeague()
        }
    ]

    GuestLayout {
        visible: root.controller.face === Account.Guest
        controller: root.controller
    }
    LoginFormView {
        visible: root.controller.face === Account.SignIn
        form: root.controller.login
        onNewAccount: root.controller.showRegistration()
    }
    RegistrationFormView {
        visible: root.controller.face === Account.Registration
        form: root.controller.registration
    }
    MyLeagues {
        visible: root.listsLeagues
        controller: root.controller
        wide: root.wide
    }
}
