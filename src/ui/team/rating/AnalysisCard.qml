import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Team

// One analysis of the rating page: its button, its progress while it runs, and then its result, which can be folded.
Card {
    id: root

    required property RatingAnalysis analysis
    property string name
    property string question
    property string iconName
    property bool canStart: false
    property bool folded: false

    signal started

    RowLayout {
        spacing: Theme.gap

        IconTile { iconName: root.iconName }
        ColumnLayout {
            spacing: 2

            PlainLabel {
                text: root.name
                font: Theme.strongFont
            }
            Caption { text: root.question }
        }
        IconButton {
            objectName: "fold"
            visible: root.analysis.result !== ""
            iconName: root.folded ? "down" : "up"
            color: Theme.muted
            onClicked: root.folded = !root.folded
        }
        CustomButton {
            objectName: "start"
            text: "Run"
            enabled: root.canStart
            onClicked: {
                root.folded = false;
                root.started();
            }
        }
    }
    ValueBar {
        objectName: "progress"
        visible: root.analysis.running
        label: root.analysis.task
        text: root.analysis.percent
        share: root.analysis.fraction
    }
    Caption {
        visible: root.analysis.running
        text: root.analysis.timeRemaining
    }
    CustomPage {
        objectName: "result"
        visible: text !== "" && !root.folded
        text: root.analysis.result
    }
}
