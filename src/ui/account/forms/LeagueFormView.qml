import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Account

SiteFormFrame {
    id: root

    required property LeagueForm controller
    readonly property bool asksLeagueId: controller.leagueIdHint !== ""

    objectName: "leagueForm"
    form: controller
    holdsMessageRoom: true
    intro: asksLeagueId ? "Tell us which league, then pick your team in it." : "Pick the league that you want to win."
    submitText: asksLeagueId && !controller.showsChoices ? "Find league" : "Link league"

    Field {
        visible: root.controller.asksYear
        label: "Season"

        PickerField {
            objectName: "year"
            text: root.controller.year
            onClicked: root.controller.pickYear()
        }
    }
    Field {
        visible: root.asksLeagueId
        label: "League ID"
        hint: root.controller.leagueIdHint

        CustomTextInput {
            objectName: "leagueId"
            iconName: "search"
            text: root.controller.leagueId
            onTextEdited: root.controller.editLeagueId(text)
            onAccepted: root.submit()
        }
    }
    Field {
        visible: root.controller.showsChoices
        label: root.controller.choiceLabel

        PickerField {
            objectName: "choice"
            placeholderText: "Tap to choose"
            text: root.controller.choiceText
            onClicked: root.controller.pickChoice()
        }
    }
    LinkButton {
        objectName: "refreshLeague"
        Layout.alignment: Qt.AlignRight
        visible: root.controller.canRefresh
        iconName: "refresh"
        text: "Refresh the list"
        onClicked: root.controller.refreshLeague()
    }
}
