#pragma once

#include "engines/drop_player.h"
#include "engines/outlook.h"
#include "platform/single_instance.h"

#include <vector>

namespace tessellor {

/// Works out, within the call, where a trade of any shape would leave every team.
class TradeArbitrator : public SingleInstance<TradeArbitrator> {
public:
    void clear();

    /// `players1` go from `team1` to `team2` and `players2` the other way; either list may be empty. A player whom his
    /// team does not hold is ignored. Cancels any other engine's run.
    void evalTrade(int team1, int team2, const std::vector<DropPlayer>& players1,
                   const std::vector<DropPlayer>& players2);
    bool isCompleted() const { return !_afterTrade.empty(); }

    /// This season's probability to win the league, even in a dynasty league. NaN before a trade is evaluated.
    double winProbsAfterTrade(int teamID) const;
    /// The expected points over the league's `allFutureWeeks`.
    double fantasyPointsAfterTrade(int teamID) const;

    /// Evaluates every team from its working roster, and stores nothing in `LeagueDetails`.
    void rerunFullEval();

private:
    std::vector<Outlook> _afterTrade;
};

} // namespace tessellor
