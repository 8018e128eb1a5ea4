#pragma once

#include "platform/signal.h"
#include "platform/single_instance.h"

#include <QString>

#include <vector>

namespace tessellor {

/// A player whom no team holds.
struct FreeAgent {
    QString name;
    QString nflTeam;
    QString playerID;
    double fantasyPoints = 0; ///< what his pool is sorted by

    bool operator==(const FreeAgent&) const = default;
};

/// The free agents of each position, best first: the main pool by ranking points and ending in the placeholder, the
/// other by the points of the current week. Only the main pool follows a draft.
class FreeAgents : public SingleInstance<FreeAgents> {
public:
    /// The pools are gone, and with them the ground of any waiver result.
    Signal<> cleared;

    void clear();
    void clearFreeAgents(int positionID);

    void add(int positionID, const QString& playerID);
    void addWithCurrentWeekFantasyPoints(int positionID, const QString& playerID);
    /// Sorts both pools of the position and ends the main one with `placeholder`.
    void completePools(int positionID, const FreeAgent& placeholder);

    /// Puts a league player back into his main pool, behind everyone who is at least as good.
    void addFreeAgentByPlayerID(const QString& playerID);
    /// The placeholder is never removed.
    void remove(int positionID, int rank);
    void removeByPlayerID(int positionID, const QString& playerID);

    /// His place in the main pool, or -1.
    int rankOf(int positionID, const QString& playerID) const;
    /// A rank past the end gives the last entry; an empty pool gives an entry without an ID.
    const FreeAgent& getFreeAgent(int positionID, int rank) const;
    const FreeAgent& getFreeAgentByCurrentWeekRank(int positionID, int rank) const;
    const std::vector<FreeAgent>& getFreeAgents(int positionID) const;
    const std::vector<FreeAgent>& getFreeAgentsByCurrentWeekRank(int positionID) const;

    /// Whether the main pool has changed since the position's replacement threshold was computed.
    bool getResetPseudoWaiverThreshold(int positionID) const;
    void setResetPseudoWaiverThreshold(int positionID, bool reset);

private:
    struct Pools {
        std::vector<FreeAgent> main;
        std::vector<FreeAgent> currentWeek;
        bool resetThreshold = false;
    };

    Pools& pools(int positionID);
    const Pools& heldPools(int positionID) const;

    std::vector<Pools> _pools;
};

namespace GenerateFreeAgents {
/// Builds the pools afresh from the league's players less those on the working rosters.
void generate();
/// Empties the pools and the pseudo players, and tells those who depend on them.
void clear();
} // namespace GenerateFreeAgents

} // namespace tessellor
