pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Team

PageFrame {
    id: root

    required property TeamRatingPage controller

    function gradeColor(grade: string): color {
        const colors = { A: Theme.good, B: Theme.good, C: Theme.accent, D: Theme.warning, F: Theme.bad };
        return colors[grade.charAt(0)] ?? Theme.muted;
    }

    objectName: "teamRating"
    centered: !controller.hasRating
    maximumWidth: Theme.pageWidth + 2 * Theme.large

    EmptyState {
        objectName: "noRating"
        visible: !root.controller.hasRating
        busy: root.controller.isWaiting
        iconName: "gauge"
        title: busy ? "Rating your team" : "No rating yet"
        text: busy ? "" : root.controller.emptyText
    }
    ColumnLayout {
        visible: root.controller.hasRating
        spacing: Theme.gap

        Card {
            id: verdict

            tint: root.gradeColor(root.controller.overallGrade)

            RowLayout {
                spacing: Theme.margin

                Rectangle {
                    implicitWidth: 2 * Theme.touchSize
                    implicitHeight: implicitWidth
                    radius: width / 2
                    color: Theme.alpha(verdict.tint, 0.16)
                    border.color: verdict.tint
                    border.width: Theme.tiny

                    PlainLabel {
                        objectName: "overallGrade"
                        anchors.centerIn: parent
                        text: root.controller.overallGrade
                        font: Theme.heroFont
                    }
                }
                ColumnLayout {
                    spacing: 2

                    Heading {
                        objectName: "txtTeamName"
                        visible: text !== ""
                        text: root.controller.teamName
                    }
                    Caption { text: "Graded by its chance to win the league" }
                }
            }
            CustomPage {
                objectName: "lblFocusForImprovement"
                text: root.controller.focusForImprovement
            }
        }
        Columns {
            stacked: !root.wide

            ColumnLayout {
                Layout.fillHeight: false
                spacing: Theme.small

                Repeater {
                    model: root.controller.grades

                    Collapsible {
                        id: section

                        required property int index
                        required property var row

                        objectName: "grade." + index
                        title: row.title
                        iconName: row.icon
                        iconColor: root.gradeColor(row.grade)

                        CustomPage {
                            objectName: section.objectName + ".text"
                            text: section.row.text
                        }
                    }
                }
            }
            Card {
                objectName: "strengths"

                Repeater {
                    model: root.controller.strengths

                    ColumnLayout {
                        id: strength

                        required property var row

                        spacing: Theme.tiny

                        Caption { text: strength.row.title }
                        Columns {
                            Finding {
                                iconName: "arrowUp"
                                ink: Theme.good
                                text: "Strong: " + strength.row.strong
                            }
                            Finding {
                                iconName: "arrowDown"
                                ink: Theme.bad
                                text: "Weak: " + strength.row.weak
                            }
                        }
                    }
                }
            }
        }
        Card {
            title: "Your rank in the league, week by week"
            note: "1 is best"

            ScorvinDataGrid {
                objectName: "breakdown"
                header: root.controller.gridHeader
                rows: root.controller.gridRows
            }
        }
        Collapsible {
            objectName: "opportunity"
            title: "Opportunity to improve"
            detail: "What the two analyses aim at"
            iconName: "info"

            CustomPage { text: root.controller.opportunityToImprove }
        }
        Columns {
            stacked: !root.wide

            AnalysisCard {
                objectName: "waiverAnalysis"
                analysis: root.controller.waivers
                name: "Waiver analysis"
                question: "What could free agents add?"
                iconName: "waivers"
                canStart: root.controller.canAnalyse
                onStarted: root.controller.startWaiverAnalysis()
            }
            AnalysisCard {
                objectName: "tradeAnalysis"
                analysis: root.controller.trades
                name: "Trade analysis"
                question: "Who would trade with you?"
                iconName: "trade"
                canStart: root.controller.canAnalyse
                onStarted: root.controller.startTradeFinder()
            }
        }
    }

    component Finding: PlainLabel {
        id: finding

        property string iconName
        property color ink

        leftPadding: Theme.iconSize

        Icon {
            name: finding.iconName
            color: finding.ink
            size: Theme.margin
            weight: 2.5
        }
    }
}
