import QtQuick
import Tessellor.Style
import Tessellor.Season

PageFrame {
    required property TradeDesk controller

    objectName: "tradeDesk"
}
