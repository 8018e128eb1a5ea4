import QtQuick
import Tessellor.Style
import Tessellor.Season

PageFrame {
    required property TradeDesk controller

    objectName: "tradeDesk"

    EmptyState {
        iconName: "trade"
        title: "Trade desk"
        text: "Tap Trades below to find a trade or to analyse one."
    }
}
