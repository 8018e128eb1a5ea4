import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// The root of a popup's view: a panel over the dimmed page, with a scrolling column of its children between an optional
// `header` and `buttons`. `PopupFrame` adds a title bar to it.
FocusScope {
    id: root

    enum Placement { Centered, BelowHeader, BelowMenuButton, AboveTabBar, FullScreen }

    // Both are set by `PopupHost`. The active popup is the one in front.
    required property PopupController popup
    property bool active: true

    property int placement: PopupSurface.Centered
    property real preferredWidth: Theme.formWidth
    // Without `scrolls` the panel is tall whatever it holds, for a list or a web page that scrolls by itself.
    property alias scrolls: body.scrolls
    property alias padding: body.padding
    property alias spacing: body.spacing
    property alias backgroundColor: panel.color
    property alias header: headerColumn.data
    property alias buttons: buttonRow.data
    property bool showsButtons: buttonRow.children.length > 0
    default property alias content: body.content
    // How far the user has dragged the panel from its place.
    property point offset: Qt.point(0, 0)

    readonly property alias viewHeight: body.height
    readonly property bool isMenu: placement === PopupSurface.BelowMenuButton || placement === PopupSurface.AboveTabBar
    readonly property int edge: placement === PopupSurface.FullScreen ? 0 : isMenu ? Theme.small : Theme.margin
    // The header bar stays in reach of a popup that is not modal.
    readonly property int ceiling: placement === PopupSurface.FullScreen ? 0
                                 : Theme.headerHeight + (isMenu ? 0 : Theme.small)

    // Fades the panel out, then closes the popup.
    function closeSoftly() {
        closing.start();
    }

    function scrollTo(position: real) {
        body.contentY = Math.max(0, Math.min(position - body.height / 2, body.contentHeight - body.height));
    }

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: root.popup.modal ? 0 : Theme.headerHeight
        color: Theme.alpha(Theme.shadow, root.isMenu ? 0.4 : root.popup.modal ? 0.7 : 0.55)

        MouseArea {
            anchors.fill: parent
            enabled: root.popup.modal
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onPressed: if (root.popup.closesOnOutsidePress) root.popup.dismiss()
            onWheel: wheel => wheel.accepted = true
        }
    }
    Rectangle {
        id: panel

        readonly property real room: root.height - root.ceiling - root.edge
        readonly property real wantedHeight: body.scrolls ? headerColumn.height + body.columnHeight + footer.height
                                                          : Theme.tallPopupHeight
        readonly property real homeX: root.isMenu ? root.width - width - root.edge : (root.width - width) / 2
        readonly property real homeY: root.placement === PopupSurface.AboveTabBar
                                      ? root.height - Theme.tabBarHeight - height - Theme.tiny
                                      : root.placement === PopupSurface.Centered
                                        ? Math.max(root.ceiling, (root.height - height) / 2) : root.ceiling

        objectName: "panel"
        // However it is dragged, enough of the title bar stays in the window to drag it back.
        x: Math.round(Math.max(-width / 2, Math.min(root.width - width / 2, homeX + root.offset.x)))
        y: Math.round(Math.max(0, Math.min(root.height - Theme.headerHeight, homeY + root.offset.y)))
        width: root.edge === 0 ? root.width : Math.min(root.preferredWidth, root.width - 2 * root.edge)
        height: root.edge === 0 ? room : Math.min(room, wantedHeight)
        radius: root.edge === 0 ? 0 : Theme.cardRadius
        color: Theme.surface
        border.color: Theme.pressed
        opacity: enabled ? 1 : Theme.disabledOpacity

        // A web view would keep the size at which it first saw the panel, so a full-screen one does not grow.
        NumberAnimation on scale {
            from: root.edge === 0 ? 1 : 0.96
            to: 1
            duration: Theme.animationTime
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            id: closing

            target: panel
            properties: "opacity"
            to: 0
            duration: Theme.animationTime
            onFinished: root.popup.close()
        }
        Rectangle {
            z: -1
            y: root.active ? 4 : 7
            width: panel.width
            height: panel.height
            radius: panel.radius
            color: Theme.alpha(Theme.shadow, root.active ? 0.35 : 0.22)
        }
        // Keeps presses on the panel from whatever lies behind it.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
        ColumnLayout {
            id: headerColumn

            width: panel.width
            spacing: 0
        }
        Scroller {
            id: body

            anchors.fill: parent
            anchors.topMargin: headerColumn.height
            anchors.bottomMargin: footer.height
        }
        Item {
            id: footer

            anchors.bottom: parent.bottom
            width: panel.width
            height: root.showsButtons ? buttonRow.height + Theme.margin + Theme.small : 0
            visible: root.showsButtons

            Divider {
                width: panel.width
                visible: body.interactive
            }
            ButtonRow {
                id: buttonRow

                x: Theme.margin
                y: Theme.small
                width: panel.width - 2 * Theme.margin
            }
        }
    }
}
