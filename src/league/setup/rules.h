#pragma once

#include "platform/numbers.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace tessellor {

/// When and how free agents are claimed.
struct WaiverRules {
    int firstWeek = 0;
    int lastWeek = 0;
    /// A `WaiverType`.
    QString type{};
    bool isOpen = false;
    /// The most rounds that the user wants advice for; 0 is no limit.
    int maxRounds = 0;
    /// Each week's waiver date in milliseconds since 1970 UTC. It is never saved.
    std::map<int, double> calendar{};

    void setDate(int week, double instant) { calendar[week] = instant; }
    std::optional<double> getDate(int week) const;

    bool operator==(const WaiverRules&) const = default;
};

/// The weeks in which trades are allowed.
struct TradeRules {
    int firstWeek = 0;
    int lastWeek = 0;

    bool operator==(const TradeRules&) const = default;
};

/// Which players a team may keep for the coming draft, and at the price of which pick.
struct KeeperRules {
    bool isKeeperLeague = false;
    int maxNumberOfKeepers = 0;
    /// The three round settings below are not the user's to edit in a hybrid league.
    bool isHybridLeague = false;
    /// The earliest round whose pick a keeper may cost.
    int earliestRound = 0;
    /// A drafted keeper costs a pick this many rounds before the one he was drafted in.
    int roundPenalty = 0;
    /// The round whose pick an undrafted keeper costs.
    int roundUFA = 0;

    bool operator==(const KeeperRules&) const = default;
};

/// A week earns a team the points of its rank in fantasy points, plus points for each game won.
struct VictoryPointRules {
    /// By the number of teams that scored more.
    std::vector<double> pointsPerRank{};
    double pointsPerWin = NaN;

    /// Ranks that are skipped hold NaN.
    void setPointsPerRank(int rank, double points);
    /// NaN for a rank without an entry.
    double getPointsPerRank(int rank) const;
};

} // namespace tessellor
