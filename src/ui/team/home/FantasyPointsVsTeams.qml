import QtQuick
import QtQuick.Layouts
import Tessellor.Style

// One game of this week: both teams' projected points, and between them the first team's chance to win.
Card {
    id: root

    // From `FantasyPointsVsTeams::setAllData`.
    required property var row
    readonly property color ink: row.share >= 0.5 ? Theme.good : Theme.warning

    spacing: Theme.small

    Columns {
        spacing: Theme.small

        Side {
            team: root.row.team
            points: root.row.teamFP
        }
        Figure {
            objectName: "weekWin"
            text: root.row.weekWin
            caption: "to win week " + root.row.week
            color: root.ink
        }
        Side {
            objectName: "vsTeam"
            team: root.row.vsTeam
            points: root.row.projectedFP
            alignment: Text.AlignRight
        }
    }
    ProgressBar {
        value: root.row.share
        barColor: root.ink
    }

    component Side: ColumnLayout {
        id: side

        property string team
        property string points
        property int alignment: Text.AlignLeft

        spacing: 0

        PlainLabel {
            Layout.topMargin: Theme.small + 2
            horizontalAlignment: side.alignment
            text: side.points
            font: Theme.titleFont
        }
        Caption {
            horizontalAlignment: side.alignment
            text: side.team
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
