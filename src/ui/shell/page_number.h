#pragma once

namespace tessellor {

/// The pages of the home view.
enum class PageNumber {
    Account,
    MyTeam, ///< The team overview during the draft.
    DraftPickRecommendations,
    DraftBoard,
    ManualDraftBoard,
    Home, ///< The team overview in season.
    Lineup,
    Waivers,
    TradeAnalysis,
    TradeFinder,
    TradeDesk,
    TradeEvaluation,
    TeamRating,
};

} // namespace tessellor
