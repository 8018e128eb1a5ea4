#pragma once

#include "ui/season/common/trade_prospects.h"

#include <QString>

namespace tessellor {

/// How the trade analysis words a team's prospects: as probabilities, or in points for a team that had no chance.
struct TradeEffect {
    struct Line {
        QString label;
        QString figure;
        /// Of the larger of before and after.
        double share = 0;
    };

    Line before;
    Line after;
    Line change;
    bool isGain = false;

    static TradeEffect of(const TradeProspects& prospects);
};

/// Three significant digits, a half going away from zero: "12.3", "0.0123", "1.00e+3". Empty for NaN.
QString threeDigitText(double value);

} // namespace tessellor
