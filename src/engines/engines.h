#pragma once

#include "engines/drafts.h"
#include "engines/engine_runner.h"
#include "engines/recommend_trades.h"
#include "engines/recommend_waivers.h"
#include "engines/scorvin.h"
#include "engines/trade_analyzer.h"
#include "engines/trade_arbitrator.h"
#include "engines/waivers.h"
#include "engines/what_if.h"
#include "platform/signal.h"
#include "simulator/free_agents.h"

namespace tessellor {

/// Owns the engines' single instances. It needs the `Simulator`.
struct Engines {
    Drafts drafts;
    WhatIf whatIf;
    EngineRunner runner;
    RecommendWaivers waiverFinder;
    RecommendTrades tradeFinder;
    Waivers dropAnalysis;
    TradeAnalyzer tradeAnalyzer;
    TradeArbitrator tradeArbitrator;
    StaticSeasonCalculator::Scorvin rating;

    /// No run outlives the rosters and pools that it works on.
    Subscription simulatorCleared = FreeAgents::instance().cleared.connect([this] {
        runner.cancel();
        whatIf.clear();
        waiverFinder.clear();
    });
};

} // namespace tessellor
