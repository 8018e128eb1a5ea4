#include "ui/season/trade_finder/found_trades.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>

namespace tessellor {

namespace {

double totalImprovement(const TradeRecommendation& trade) {
    return trade.myChange * trade.otherChange;
}

} // namespace

void FoundTrades::takeIn(const std::vector<TradeRecommendation>& found,
                         const std::function<double(int team)>& threshold) {
    std::vector<TradeRecommendation> trades = std::exchange(_shown, {});
    trades.insert(trades.end(), found.begin(), found.end());
    std::erase_if(
        trades, [&](const TradeRecommendation& trade) { return !(trade.otherChange >= threshold(trade.otherTeamID)); });
    std::ranges::stable_sort(trades, {}, [](const TradeRecommendation& trade) {
        return std::pair(trade.otherTeamID, -totalImprovement(trade));
    });

    // The user's best with each team, of those that do not hurt it: the headline, while the search runs, is the best
    // of these, and none of them may give way to trades that are all worse for the user.
    std::map<int, std::size_t> bestForMe;
    for (std::size_t index = 0; index < trades.size(); ++index) {
        const TradeRecommendation& trade = trades[index];
        if (!(trade.otherChange >= 0))
            continue;
        const auto [best, isFirst] = bestForMe.try_emplace(trade.otherTeamID, index);
        if (!isFirst && trade.myChange > trades[best->second].myChange)
            best->second = index;
    }

    std::map<int, int> countByTeam;
    for (std::size_t index = 0; index < trades.size(); ++index) {
        TradeRecommendation& trade = trades[index];
        const int place = ++countByTeam[trade.otherTeamID];
        const auto best = bestForMe.find(trade.otherTeamID);
        const bool isBestForMe = best != bestForMe.end() && best->second == index;
        if (place == 1 || (place <= MOST_PER_TEAM && trade.otherChange >= 0) || isBestForMe)
            _shown.push_back(std::move(trade));
    }
}

std::vector<TradeRecommendation> FoundTrades::standing() const {
    // A team's threshold never rises above 0, so that only the cap can drop these, and never the user's best.
    std::vector<TradeRecommendation> trades = _shown;
    std::erase_if(trades, [](const TradeRecommendation& trade) { return !(trade.otherChange >= 0); });
    return trades;
}

} // namespace tessellor
