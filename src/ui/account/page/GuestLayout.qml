pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessellor.Style
import Tessellor.Account

// What a device that remembers no user shows first: a way in through each site, and the way to the sign-in form.
ColumnLayout {
    id: root

    required property Account controller

    objectName: "guestLayout"
    spacing: Theme.gap

    Hero {
        title: "Play for the title"
        text: "Tessellor simulates your season and finds the moves that raise your chance to win the league."
    }
    SectionHeading {
        horizontalAlignment: Text.AlignHCenter
        text: "Rate your team: where do you play?"
    }
    GridLayout {
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        Repeater {
            model: root.controller.guestSites

            T.Button {
                id: tile

                required property var modelData

                objectName: "guest" + modelData.key
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.equalShare
                implicitHeight: implicitContentHeight + 2 * padding
                padding: Theme.margin
                hoverEnabled: true
                text: modelData.label
                onClicked: root.controller.startAsGuest(modelData.provider)

                background: TouchSkin {
                    button: tile
                    radius: Theme.cardRadius

                    Card {
                        anchors.fill: parent
                        z: -1
                    }
                }
                contentItem: ColumnLayout {
                    spacing: Theme.small

                    SiteTile {
                        Layout.alignment: Qt.AlignHCenter
                        site: tile.modelData

                        Spinner {
                            anchors.centerIn: parent
                            visible: root.controller.awaitedSite === tile.modelData.provider
                            size: 60
                            weight: 0.8
                        }
                    }
                    PlainLabel {
                        horizontalAlignment: Text.AlignHCenter
                        text: tile.text
                        font: Theme.strongFont
                        wrapMode: Text.NoWrap
                    }
                }
            }
        }
    }
    QuietButton {
        objectName: "signIn"
        Layout.fillWidth: true
        Layout.topMargin: Theme.small
        iconName: "user"
        text: "Sign in or create an account"
        onClicked: root.controller.getLoginForm()
    }
}
