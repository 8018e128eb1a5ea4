#pragma once

#include "platform/single_instance.h"
#include "projections/stat_vectors.h"

#include <QString>

#include <map>

namespace tessellor {

/// By league player ID, his stat vectors by week index.
using StatsByPlayer = std::map<QString, StatVectors>;

/// The blend of the providers' projections. Its keys are the players that the simulator models.
class BlendedProjections : public SingleInstance<BlendedProjections> {
public:
    static constexpr auto moduleID = "SP";

    /// Also empties what is derived from it or goes with it: `Projections` and `ActualStatistics`.
    void clear();
    /// Whether the store has ever been made; reports it if not.
    bool check() const;
    /// As JSON.
    QString Export() const;

    const StatsByPlayer& blendedProjections() const { return _players; }
    /// A vector for each of the league's `allWeeks`; null for a player who is not modelled. A copy of a player is not
    /// listed: ask for his base ID.
    const StatVectors* getBlendedProjection(const QString& leagueID) const;
    void setBlendedProjection(const QString& leagueID, StatVectors weeks);

private:
    StatsByPlayer _players;
    bool _isMade = false;
};

/// What the players have really done. A week counts as played for a player when his vector for it is not empty.
class ActualStatistics : public SingleInstance<ActualStatistics> {
public:
    static constexpr auto moduleID = "AS";

    /// The index in `StatProjections` of the document that they are taken from.
    static int actualStatisticsIndex();

    void clear();
    /// Whether the store has ever been made; reports it if not.
    bool check() const;
    /// As JSON.
    QString Export() const;

    const StatsByPlayer& actualStatistics() const { return _players; }
    /// By week; null for a player who is not modelled. A copy of a player has the statistics of the real one.
    const StatVectors* getActualStatistics(const QString& playerID) const;
    void setActualStatistics(const QString& leagueID, StatVectors weeks);
    bool hasPlayed(const QString& playerID, int week) const;

private:
    StatsByPlayer _players;
    bool _isMade = false;
};

} // namespace tessellor
