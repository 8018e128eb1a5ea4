#pragma once

#include "engines/recommend_trades.h"

#include <functional>
#include <vector>

namespace tessellor {

/// The trades of one search, narrowed to those worth showing: by team, and within a team the best for both sides first.
/// Beside a team's best for both sides, it keeps the user's best trade with that team.
class FoundTrades {
public:
    static constexpr int MOST_PER_TEAM = 20;

    /// `threshold` gives the least change for another team that is still shown. A team that every trade hurts keeps
    /// one.
    void takeIn(const std::vector<TradeRecommendation>& found, const std::function<double(int team)>& threshold);

    const std::vector<TradeRecommendation>& shown() const { return _shown; }
    /// Those of `shown` that leave the other team no worse off. No later find drops one of these, unless it has 20
    /// better ones with the same team and one that is better for the user: a list shown while a search runs holds only
    /// these, and the best of them for the user never falls.
    std::vector<TradeRecommendation> standing() const;

private:
    /// A threshold never falls during a search, so a trade that is hidden once need not be kept.
    std::vector<TradeRecommendation> _shown;
};

} // namespace tessellor
