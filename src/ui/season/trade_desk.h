#pragma once

#include "ui/shell/abstract_page.h"

namespace tessellor {

/// Holds its place among the trade pages. Nothing leads to it, and it shows only the bars.
class TradeDesk : public tessellor::AbstractPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")

public:
    TradeDesk()
        : AbstractPage(PageNumber::TradeDesk, "Season/TradeDeskView",
                       {"Trade desk", "Tap Trades to analyze a trade or to search for one."}) {}
};

} // namespace tessellor
