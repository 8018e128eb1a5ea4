#pragma once

#include "league/results/distribution.h"
#include "league/results/player_handle.h"
#include "league/results/projection.h"
#include "platform/single_instance.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tessellor {

/// The simulator's inputs: a `Projection` per player, and the grids against which every distribution is read.
///
/// With P positions, grid rows 0 to P - 1 are one player's week at that position, row P a team's season to date, row
/// P + 1 its whole regular season and row P + 1 + k the victory points of a week with k games. Reading a row, a level
/// or an accuracy beyond those written throws `std::out_of_range`.
class Projections : public SingleInstance<Projections> {
public:
    void clear();

    // Players by handle or by record. A record never moves, so references into it last until `clear`.

    /// Makes the player's record if he has none.
    PlayerHandle handleOf(const QString& playerID);
    /// `PlayerHandle::None` for a player without a record.
    PlayerHandle findHandle(const QString& playerID) const { return _handles.value(playerID, PlayerHandle::None); }
    /// Every handle is below this.
    int handleCount() const { return static_cast<int>(_projections.size()); }

    const Projection& operator[](PlayerHandle player) const { return *_projections[indexOf(player)]; }
    Projection& operator[](PlayerHandle player) { return *_projections[indexOf(player)]; }

    /// Makes the player's record if he has none.
    Projection& record(const QString& playerID) { return (*this)[handleOf(playerID)]; }
    /// Null for a player without a record.
    const Projection* find(const QString& playerID) const;
    /// How many times records have been let go, by `clear` or `removePseudoPlayers`: a record found by ID is still
    /// the player's while this stays the same.
    std::uint64_t releases() const { return _releases; }

    /// The records in the order in which they were made.
    std::vector<const Projection*> projections() const;

    // Players by ID. Every operation that is not const makes the player's record if he has none.

    const Distribution& getPlayerProbDist(const QString& playerID, int week);
    void setPlayerProbDist(const QString& playerID, int week, const Distribution& distribution);
    double getPlayerFantasyPoints(const QString& playerID, int week);
    void setPlayerFantasyPoints(const QString& playerID, int week, double points);
    double getPlayerFantasyPointsForRanking(const QString& playerID);
    double getPlayerProbZero(const QString& playerID, int week);
    void setPlayerProbZero(const QString& playerID, int week, double probability);

    double getActualFantasyPoints(const QString& playerID, int week);
    bool hasActualFantasyPoints(const QString& playerID, int week) const;
    /// Points of the current week mean that his game has begun, which locks him unless his team has its bye.
    void setActualFantasyPoints(const QString& playerID, int week, double points);
    /// He has actual points for the week, and it is not his team's bye.
    bool hasPlayed(const QString& playerID, int week) const;

    bool isLockedStarter(const QString& playerID) const;
    void setIsLockedStarter(const QString& playerID, bool locked);
    /// True for a player without a record: nothing is known that would justify starting him.
    bool isLockedBench(const QString& playerID) const;
    void setIsLockedBench(const QString& playerID, bool locked);

    /// The IDs of the pseudo players and of the placeholders for empty slots.
    QStringList getPseudoPlayers() const;
    /// Their handles are not given out again.
    void removePseudoPlayers();

    // Accuracy: the standard deviation, in points, of a projection for the current week.

    double getAccuracy(int positionID) const { return _accuracy.at(positionID); }
    void setAccuracy(int positionID, double accuracy);
    /// The mean over the positions of a lineup slot, fixed by the first read.
    double getStarterAccuracy(int slot) const;

    // Grids.

    int getBinValuesLength() const { return static_cast<int>(_rows.size()); }
    const BinValues& getBinValues(int row, bool fullSeason = false) const { return grid(row, fullSeason).values; }
    const BinTops& getTopBinValues(int row, bool fullSeason = false) const { return grid(row, fullSeason).tops; }
    /// Also derives the row's tops and, from the league's number of weeks, its full-season grid.
    void setBinValues(int row, const BinValues& values);

    /// The grid of a team's weekly total.
    const BinValues& TeamBinValues() const { return _teamBinValues; }
    void setTeamBinValues(const BinValues& values) { _teamBinValues = values; }
    /// The grid of a team's regular-season total.
    const BinValues& SeasonBinValues() const { return _seasonBinValues; }
    void setSeasonBinValues(const BinValues& values) { _seasonBinValues = values; }

    // Sum maps: one level for each addition that builds a team's week, then one for each week added to its season.

    int getF4BinLength() const { return static_cast<int>(_f4BinMap.size()); }
    const SumMap& getF4Level(int level) const { return _f4BinMap.at(level); }
    void setF4Level(int level, const SumMap& map);
    int getF4Bin(int level, int firstBin, int secondBin) const { return getF4Level(level)[firstBin][secondBin]; }
    void setF4Bin(int level, int firstBin, int secondBin, int resultBin);

private:
    struct Grid {
        BinValues values{};
        BinTops tops{};
    };
    struct Row {
        Grid week;
        Grid fullSeason;
    };

    const Grid& grid(int row, bool fullSeason) const {
        const Row& grids = _rows.at(row);
        return fullSeason ? grids.fullSeason : grids.week;
    }

    std::size_t indexOf(PlayerHandle player) const {
        Q_ASSERT(static_cast<std::size_t>(player) < _projections.size());
        return static_cast<std::size_t>(player);
    }

    std::vector<std::unique_ptr<Projection>> _projections;
    QHash<QString, PlayerHandle> _handles;
    std::vector<double> _accuracy;
    mutable std::vector<std::optional<double>> _starterAccuracy;
    std::vector<Row> _rows;
    std::vector<SumMap> _f4BinMap;
    std::uint64_t _releases = 0;
    BinValues _teamBinValues{};
    BinValues _seasonBinValues{};
};

} // namespace tessellor
