/*
 * Holds the controllers of the in-season pages by value, so that they are constructed together, in
 * the order of declaration, and destroyed together in the reverse order.
 */
#pragma once

#include "ui/season/lineup/starting_lineup_reco.h"
#include "ui/season/trade_analysis/trade_analysis.h"
#include "ui/season/trade_desk.h"
#include "ui/season/trade_evaluation/trade_arbitration.h"
#include "ui/season/trade_finder/trade_recommendations.h"
#include "ui/season/waivers/waiver_recommendations.h"

namespace tessellor {

/// The pages that advise during the season.
struct SeasonScreens {
    StartingLineUpReco lineup;
    WaiverRecommendations waivers;
    TradeAnalysis tradeAnalysis;
    TradeRecommendations tradeFinder;
    TradeDesk tradeDesk;
    TradeArbitration tradeEvaluation;
};

} // namespace tessellor
