import QtQuick
import Tessellor.Style
import Tessellor.Season

// The root of a `SeasonPage`'s view. Its children are `PageFrame`s: one for the choices and one for the results, with a
// switch above them once there are results. Until the league is calculated it says so instead.
FocusScope {
    id: root

    required property SeasonPage page
    property string choicesTitle
    property string resultsTitle
    default property alias panes: paneArea.data
    readonly property bool wide: width >= Theme.wideWidth
    readonly property int padding: wide ? Theme.large : Theme.gap

    anchors.fill: parent

    PageFrame {
        visible: !root.page.isReady
        centered: true

        EmptyState {
            objectName: "leagueNotice"
            busy: root.page.isLoading
            iconName: "warning"
            title: root.page.isLoading ? "Calculating your league" : "No advice yet"
            text: root.page.isLoading ? "This page is ready as soon as the season has been worked out."
                                      : "Your league has not been calculated. Open it again from My leagues."
        }
    }
    SegmentedControl {
        id: paneSwitch

        objectName: "pane"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.padding
        width: Math.min(Theme.pageWidth, root.width - 2 * root.padding)
        visible: root.page.isReady && root.page.offersResults
        options: [root.choicesTitle, root.resultsTitle]
        currentIndex: root.page.showsResults ? 1 : 0
        onChosen: index => root.page.showsResults = index === 1
    }
    Item {
        id: paneArea

        anchors.fill: parent
        anchors.topMargin: paneSwitch.visible ? paneSwitch.y + paneSwitch.height : 0
        visible: root.page.isReady
    }
}
