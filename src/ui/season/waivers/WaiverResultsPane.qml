pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessellor.Style
import Tessellor.Season

PageFrame {
    id: root

    required property WaiverRecommendations controller
    readonly property WaiverResults results: controller.results
    readonly property var best: results.bestMove

    showsButtons: results.offersSubmit
    buttons: CustomMajorButton {
        objectName: "btnSubmitWaiverRequests"
        text: "Submit requests"
        iconName: "send"
        enabled: !root.results.isSending
        onClicked: root.results.submitWaiverRequests()
    }

    ProgressCard { progress: root.controller.progress }
    ProgressCard { progress: root.results.progress }
    EmptyState {
        objectName: "lblCongratsMessage"
        visible: root.results.foundNothing
        iconName: "trophy"
        title: "Your roster is as good as it gets"
        text: "No free agent would help you more than the players you are willing to drop."
    }
    Card {
        objectName: "bestMove"
        visible: root.best.added !== undefined
        tint: Theme.good

        Figure {
            hero: true
            text: root.best.value ?? ""
            caption: root.controller.measure + " from your best move"
        }
        Divider {}
        RowLayout {
            spacing: Theme.gap

            MovePlayers { move: root.best }
            Figure {
                Layout.fillWidth: false
                Layout.preferredWidth: -1
                visible: text !== ""
                alignment: Text.AlignRight
                text: root.best.bid ?? ""
                caption: "to bid"
                color: Theme.warning
            }
        }
    }
    Card {
        visible: immediate.moves.length > 0
        title: "Available now"
        note: "pts: this week's lineup"
        flush: true

        MoveList {
            id: immediate

            objectName: "immediate"
            moves: root.results.immediateMoves
            actionIcon: root.results.immediateRecommendationsAddDrop ? "send" : ""
            actionText: "Add and drop"
            actionEnabled: !root.results.isSending
            onActed: index => root.results.confirmSetWaiver(index)
        }
    }
    Repeater {
        model: root.results.rounds

        Collapsible {
            id: round

            required property int index
            required property var row

            objectName: "round." + index
            title: row.title
            detail: row.moves.length + (row.moves.length === 1 ? " claim" : " claims") + ", in order of priority"
            expanded: index === 0
            flush: true

            MoveList {
                objectName: round.objectName + ".moves"
                moves: round.expanded ? round.row.moves : []
            }
        }
    }
    Card {
        visible: requests.moves.length > 0
        title: "Waiver requests"
        note: "in order of priority"
        flush: true

        MoveList {
            id: requests

            objectName: "final"
            moves: root.results.finalMoves
            actionIcon: "trash"
            actionText: "Remove"
            actionColor: Theme.muted
            onActed: index => root.results.removeWaiverRequest(index)
        }
    }
    Card {
        visible: locked.moves.length > 0
        title: "Locked this week"
        note: "a game has begun"
        flush: true

        MoveList {
            id: locked

            objectName: "locked"
            moves: root.results.lockedMoves
        }
    }
}
