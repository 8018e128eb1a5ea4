pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// Every control, on three sheets: what the tests tap, and an example of how each is used.
Window {
    id: root

    required property RowModel players
    property int sheet: 0
    property int steps: 4
    property bool ticked: true
    property string lastTap

    width: 390
    height: 844
    visible: true
    color: Theme.background

    PageFrame {
        visible: root.sheet === 0

        Card {
            tint: Theme.accent

            SectionHeading { text: "2016 Championship"; horizontalAlignment: Text.AlignHCenter }
            RingGauge {
                value: 0.234

                Figure { hero: true; text: "23.4%"; caption: "to win the league" }
            }
            Columns {
                Figure { text: "81.2%"; caption: "Playoffs"; color: Theme.good }
                Figure { text: "118"; caption: "Points this week" }
                Figure { caption: "Next season" }
            }
        }
        Card {
            title: "Best available"
            note: "Week 6"
            flush: true

            DataTable {
                objectName: "players"
                model: root.players
                tappable: true
                sortKey: "points"
                onRowTapped: index => root.lastTap = "row " + index
                onCellTapped: (index, key) => root.lastTap = key + " " + index
                onSortRequested: key => root.lastTap = "sort " + key
                columns: [
                    TableColumn { key: "position"; title: "Pos"; kind: TableColumn.Position },
                    TableColumn { key: "name"; title: "Player" },
                    TableColumn { key: "points"; title: "Proj"; kind: TableColumn.Numeric; sortable: true },
                    TableColumn { key: "start"; title: "Start"; kind: TableColumn.Tick },
                    TableColumn { key: "draft"; kind: TableColumn.Action; width: 56 }
                ]
            }
        }
        Card {
            title: "Title odds"

            ValueBar { label: "Harbor City Herons"; text: "23.4%"; share: 1 }
            ValueBar { label: "Maple Street Mammoths"; text: "11.0%"; share: 0.47; color: Theme.warning }
        }
    }
    PageFrame {
        visible: root.sheet === 1
        maximumWidth: Theme.formWidth
        buttons: [
            QuietButton { text: "Reset" },
            CustomButton { text: "Save"; iconName: "check" }
        ]

        RowLayout {
            spacing: Theme.gap

            Logo { size: 44 }
            Heading { text: "Welcome back" }
        }
        Field {
            label: "E-mail"

            CustomTextInput { objectName: "email"; iconName: "mail"; placeholderText: "you@example.com" }
        }
        CustomTextInput { iconName: "lock"; secret: true; text: "secret" }
        MessageLine { text: "Invalid username or password"; isError: true }
        MessageLine { text: "Your changes have been saved." }
        PickerField { text: "In-Season" }
        SettingRow {
            label: "Playoff teams"
            hint: "As the site has it"

            CustomNumericStepper {
                objectName: "stepper"
                value: root.steps
                minimum: 1
                maximum: 12
                statusColor: Theme.rgb(Colors.DARKER_GREEN)
                onEdited: value => root.steps = value
            }
        }
        SegmentedControl { options: ["Redraft", "Keeper", "Dynasty"]; currentIndex: 1 }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.small

            Chip { text: "QB"; selected: true; color: Theme.positionColor(text) }
            Chip { text: "RB" }
            Chip { text: "Everyone"; selected: true }
            CustomCheckBox { text: "Remember me"; ticked: root.ticked }
        }
        TextBox { placeholderText: "What happened?" }
        CustomMajorButton { text: "Sign in" }
        ButtonRow {
            CustomLoginPageButton { text: "Cancel" }
            CustomButton { text: "Analyze"; chromeColor: Theme.rgb(Colors.LIGHT_ORANGE) }
            CustomButton { text: "Send"; busy: true; enabled: false }
        }
        LinkButton { text: "Create an account"; Layout.alignment: Qt.AlignHCenter }
    }
    PageFrame {
        visible: root.sheet === 2

        Card {
            flush: true

            ListRow { iconName: "trophy"; text: "<b>Sunday</b> League"; detail: "Harbor City Herons"; leadsOn: true }
            ListRow { position: "TE"; text: "Owen Pratt"; value: "8.41"; selected: true }
            TickRow { position: "WR"; text: "Dario Quill"; detail: "Bye 9"; ticked: root.ticked }
        }
        Card {
            objectName: "nested"

            RowLayout {
                Caption { Layout.preferredWidth: 20; text: "These two texts start out narrow" }
                Caption { Layout.preferredWidth: 20; text: "and get more room later" }
            }
        }
        Collapsible { title: "Quarterbacks"; value: "A-"; valueColor: Theme.good }
        Collapsible {
            title: "Advice"
            iconName: "star"
            expanded: true

            MarkupText { text: "Your running backs are <b>thin</b>. See the <a href='x'>waivers</a>." }
            ProgressBar { value: 0.25 }
        }
        EmptyState { title: "No trades yet"; text: "Tick the players you would give away, then search." }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.small

            Repeater {
                model: Object.keys(ImagesClass.paths)

                IconTile {
                    required property string modelData

                    iconName: modelData
                }
            }
        }
    }
    PopupHost { anchors.fill: parent }
}
