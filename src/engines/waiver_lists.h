#pragma once

#include "platform/numbers.h"

#include <QString>

#include <vector>

namespace tessellor {

/// Dropping one player to add another.
struct WaiverMove {
    QString droppedPlayerID;
    QString playerID;
    /// The change of the team's probability to win the league, or in points mode the relative change of its points.
    double gain = 0;
    double deltaFP = 0;       ///< The change of this week's lineup points.
    double weightedValue = 0; ///< The two as shares of what the team has now, mixed; moves are ranked by it.
    double grossBid = NaN;    ///< What the move is worth. Both bids are NaN where the waiver system has none.
    double netBid = NaN;      ///< What to bid, given that the next best move is still to be had.

    int droppedPosID = 0;
    bool isLocked = false;    ///< One of the two has played this week or is locked.
    bool isOnWaivers = false; ///< The player to add has to be claimed.
};

using WaiverMoves = std::vector<WaiverMove>;

/// The terms under which a team makes its claims.
struct WaiverTerms {
    QString type; ///< A `WaiverType`.
    int teams = 0;
    int maxRounds = 0; ///< 0 for no limit.
    int budget = 0;
    int minimumBid = 0;
};

/// Helpful moves, best first, laid out the way the league's waiver system takes them.
struct WaiverLists {
    WaiverMoves immediate; ///< Possible at once.
    WaiverMoves final;     ///< To be claimed.
    std::vector<WaiverMoves> rounds;
    WaiverMoves locked; ///< One for each player to add.

    static WaiverLists of(WaiverMoves moves, const WaiverTerms& terms);
};

} // namespace tessellor
