#pragma once

#include <QString>

namespace tessellor {

struct WaiverMove;

/// A recommended claim: a free agent to add, and the player to drop for him.
struct WaiverRec {
    /// A pseudo player or a placeholder when the roster has an open place.
    QString droppedPlayerID{};
    QString droppedName{};
    int droppedPosID = 0;
    QString droppedPos{};
    QString droppedTeam{};

    QString playerID{};
    QString name{};
    int posID = 0;
    QString pos{};
    QString team{};

    double waiverValue = 0;
    double deltaFP = 0;
    double bid = 0;
    double netBid = 0;
    double userBid = 0;

    /// With both players' names from the league, and the whole part of the move's net bid, or 0 where it has none.
    static WaiverRec of(const WaiverMove& move);

    /// The net bid and the user's start out as the recommended one.
    void setBid(double amount) { bid = netBid = userBid = amount; }
};

} // namespace tessellor
