#include "ui/season/trade_finder/found_trades.h"

#include <algorithm>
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

    std::map<int, int> countByTeam;
    for (TradeRecommendation& trade : trades) {
        const int place = ++countByTeam[trade.otherTeamID];
        if (place == 1 || (place <= MOST_PER_TEAM && trade.otherChange >= 0))
            _shown.push_back(std::move(trade));
    }
}

std::vector<TradeRecommendation> FoundTrades::standing() const {
    // A team's threshold never rises above 0, so that only the cap can drop these.
    std::vector<TradeRecommendation> trades = _shown;
    std::erase_if(trades, [](const TradeRecommendation& trade) { return !(trade.otherChange >= 0); });
    return trades;
}

} // namespace tessellor
