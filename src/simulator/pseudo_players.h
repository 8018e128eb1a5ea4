#pragma once

#include "league/results/distribution.h"
#include "platform/single_instance.h"
#include "simulator/team_rosters.h"

#include <QString>

#include <optional>
#include <vector>

namespace tessellor {

/// Stand-ins for the players that a team has yet to draft. The pseudo player of depth d is the average of the d-th
/// band of a position's free agents, a band holding one player for each team.
class PseudoPlayers : public SingleInstance<PseudoPlayers> {
public:
    /// With an excluded rank, the ID of the variant whose band leaves that free agent out.
    static QString getPseudoPlayerID(int positionID, int depth, std::optional<int> excludedRank = {});
    static QString getPseudoPlayerName(int positionID, int depth, std::optional<int> excludedRank = {});

    void clear();

    /// Decides which positions fill each team's open places, and creates the pseudo players that this takes.
    const PseudoPlayerOrder& findPseudoPlayerOrder();
    const PseudoPlayerOrder& pseudoPlayerOrder() const { return _order; }
    /// By position ID, how many pseudo players are in use.
    const std::vector<int>& pseudoPlayerDepth() const { return _depths; }
    bool pseudoPlayerOrderCalculated() const { return _orderCalculated; }
    void setPseudoPlayerOrderCalculated(bool calculated) { _orderCalculated = calculated; }

    /// Returns the ID; a pseudo player that the league already knows is left as he is.
    QString createPseudoPlayer(int positionID, int depth, std::optional<int> excludedRank = {});
    /// Averages the position's bands again from the pool as it is now.
    void updatePseudoPlayers(int positionID, std::optional<int> excludedRank = {});
    /// Removes the placeholders too.
    void removeAllPseudoPlayers();

    /// Shifts the bands as if a free agent, who is still in the pool, had left it, and keeps what it changes.
    void removeFreeAgentFromPseudoPlayers(int positionID, const QString& playerID);
    /// Undoes that shift: right after his removal, with the same players in the bands, by putting back what was kept,
    /// so that the bands come back bit for bit; otherwise by shifting them the other way.
    void insertFreeAgentIntoPseudoPlayers(int positionID, const QString& playerID);

    /// The weekly points of a free agent whom any team could pick up: the floor of the position's lineup slots.
    double getPseudoWaiverThreshold(int positionID);

private:
    /// The bands of a position as a removal found them.
    struct KeptBands {
        bool isKept = false;
        int positionID = 0;
        QString playerID;
        int firstDepth = 0;
        std::vector<int> weeks;                  ///< The future weeks when they were kept.
        std::vector<QString> joining;            ///< By depth from `firstDepth`, who moved up into the band.
        std::vector<Distribution> distributions; ///< By depth from `firstDepth`, then future week.
        std::vector<double> probabilitiesZero;   ///< Likewise.
    };

    int depthOf(int positionID) const;
    /// The first band that a player's leaving changes.
    int firstShiftedDepth(int positionID, const QString& playerID) const;
    /// Whether the players who move up into the bands are still those of the kept removal.
    bool joinsAsKept(int positionID) const;
    void shiftBands(int positionID, const QString& playerID, double direction) const;
    void keepBands(int positionID, const QString& playerID);
    bool putBackBands(int positionID, const QString& playerID);
    void computeThreshold(int positionID);

    KeptBands _kept;
    PseudoPlayerOrder _order;
    std::vector<int> _depths;
    std::vector<std::optional<double>> _thresholds;
    bool _orderCalculated = false;
};

} // namespace tessellor
