#pragma once

#include "league/results/distribution.h"
#include "platform/single_instance.h"
#include "simulator/noise_model.h"

#include <QString>

#include <vector>

namespace tessellor {

/// One distribution with the values of its bins, ready to be drawn.
struct DataType1 {
    Distribution probs{};
    BinValues binVals{};
};

/// Turns the blended statistics into league-scored points, a noise model per position and a distribution per player
/// and week. Everything goes into `Projections`.
class BuildProjectionDistributions : public SingleInstance<BuildProjectionDistributions> {
public:
    /// Step 0 scores the players, step 1 builds the noise model, the grids and the sum maps, step 2 the
    /// distributions. They run in this order after `clear`. Throws when the league cannot be modelled.
    void run(const QString& sport, int step);

    /// Also empties everything that was built on the distributions, down to `LeagueDetails`.
    void clear();

    /// The player's week as his lineup slot would see it, the error of the projection included.
    DataType1 renderDistribution(const QString& playerID, int week) const;

    /// The standard deviation (not its square) of a projection made now for that week, in points.
    double getVariance(int positionID, int week) const;

private:
    struct PositionModel {
        double maxFantasyPoints = 0;
        double pointSum = 0;
        double referenceSum = 0;
        NoiseModel noise;

        /// League points per reference point: scales the noise to the league's scoring.
        double fantasyPointNormalization() const;
    };

    void listWeeks();
    void buildPlayers();
    void calculateFantasyPoints(const QString& sport);
    double scorePlayer(const QString& sport, const QString& playerID);
    void generateConstants();
    void buildDistributions() const;
    void buildPlayerDistributions(const QString& playerID) const;

    std::vector<QString> _playerIDs; ///< plain IDs first, then the copies
    std::vector<int> _weeks;
    std::vector<PositionModel> _positions;
};

} // namespace tessellor
