#pragma once

#include "platform/numbers.h"

#include <QString>

#include <deque>
#include <limits>
#include <vector>

namespace tessellor {

/// One player on a fantasy team's roster. Picks are overall pick numbers from 1; 0 means none.
struct PlayerOnTeam {
    QString playerID{};
    bool isKeeper = false;
    /// The pick he was drafted with.
    int draftPick = 0;
    /// The pick that keeping him costs in the coming draft.
    int keeperPick = 0;

    /// A keeper's price follows from his draft pick, so a new pick voids it.
    void setDraftPick(int pick) {
        draftPick = pick;
        keeperPick = 0;
    }

    bool operator==(const PlayerOnTeam&) const = default;
};

/// A fantasy team.
struct Team {
    /// The division of "League Average", the pseudo-team that some leagues play against.
    static constexpr int PSEUDO_TEAM_DIVISION = std::numeric_limits<int>::max();

    /// Its index in the league when it was stored; it stays the same when a team before it is removed.
    int teamID = 0;
    QString name{};
    int divisionID = 0;
    /// Empty in a league without conferences.
    QString conferenceID{};
    int waiverBiddingBucks = 0;
    int auctionBiddingBucks = 0;
    /// The overall pick numbers, from 1, that the team owns.
    std::vector<int> draftPicks{};
    std::vector<PlayerOnTeam> roster{};

    bool isPseudoTeam() const { return divisionID == PSEUDO_TEAM_DIVISION; }
    bool hasPlayer(const QString& playerID) const;
    bool hasPick(int pick) const;
    /// Exchanges a pick and sorts the picks. Does nothing when the team does not own `oldPick`.
    void replaceDraftPick(int oldPick, int newPick);

    bool operator==(const Team&) const = default;
};

/// One place of a team's lineup; it is free while `playerID` is empty.
struct LineupInfo {
    QString playerID{};
    bool isLocked = false;
    bool isStarter = false;
    /// Minutes left in the player's game.
    double timeRemaining = NaN;
    /// What he has scored so far this week.
    double accuredFantasyPoints = NaN;
};

/// The lineup slots in lineup order, then the bench. A deque, so that an entry keeps its address as the bench grows.
using TeamLineup = std::deque<LineupInfo>;

/// A trade that another team offers the user's team.
struct TradeOffer {
    int teamIDOffering = 0;
    std::vector<QString> playerIDsOffered{};
    std::vector<int> picksOffered{};
    int waiverBiddingBucksOffered = 0;
    int auctionBiddingBucksOffered = 0;
    std::vector<QString> playerIDsRequested{};
    std::vector<int> picksRequested{};
    int waiverBiddingBucksRequested = 0;
    int auctionBiddingBucksRequested = 0;

    bool operator==(const TradeOffer&) const = default;
};

} // namespace tessellor
