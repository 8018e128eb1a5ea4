#pragma once

#include "league/calendar/week.h"
#include "league/results/distribution.h"

#include <QString>

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <utility>

namespace tessellor {

/// What is expected of one player, by week index. A week never written, or outside the table, reads as a week in which
/// he cannot score; a write outside the table is ignored.
class Projection {
public:
    explicit Projection(QString playerID) : Projection(std::move(playerID), Uncounted{}) { ++_distributionsSet; }
    /// A record that belongs to no table, such as the stand-in for players without one: nothing is worked out from its
    /// distributions, so making it leaves `distributionsSet` as it was, and with it whatever was worked out before.
    struct Uncounted {};
    Projection(QString playerID, Uncounted) : _playerID(std::move(playerID)) {
        _probDist.fill(ZERO_DIST);
        _probZero.fill(1);
    }

    /// How many times a record has been made or had a distribution set, in any record: what was worked out from the
    /// distributions of given records still holds while this stays the same.
    static std::uint64_t distributionsSet() { return _distributionsSet; }

    const QString& playerID() const { return _playerID; }

    /// On the grid of his position; the next two seasons are on its full-season grid.
    const Distribution& getProbDist(int week) const { return isWeekIndex(week) ? _probDist[week] : ZERO_DIST; }
    void setProbDist(int week, const Distribution& distribution);

    double getFantasyPoints(int week) const { return isWeekIndex(week) ? _fantasyPoints[week] : 0; }
    void setFantasyPoints(int week, double points);

    double getActualFantasyPoints(int week) const { return isWeekIndex(week) ? _actualFantasyPoints[week] : 0; }
    bool hasActualFantasyPoints(int week) const { return isWeekIndex(week) && _hasActualFantasyPoints[week]; }
    /// Only stores the points; `Projections::setActualFantasyPoints` also locks the player.
    void setActualFantasyPoints(int week, double points);

    /// The probability that he scores nothing: a bye, an injury.
    double getProbZero(int week) const { return isWeekIndex(week) ? _probZero[week] : 1; }
    void setProbZero(int week, double probability);

    bool isLockedStarter() const { return _isLockedStarter; }
    void setIsLockedStarter(bool locked) { _isLockedStarter = locked; }
    bool isLockedBench() const { return _isLockedBench; }
    void setIsLockedBench(bool locked) { _isLockedBench = locked; }

    /// The season value by which free agents are ordered; playoff weeks count twice. Fixed by the first read.
    double fantasyPointsForRanking() const;

private:
    std::array<double, WEEK_INDEXES> _fantasyPoints{};
    std::array<double, WEEK_INDEXES> _probZero{};
    std::array<double, WEEK_INDEXES> _actualFantasyPoints{};
    std::bitset<WEEK_INDEXES> _hasFantasyPoints;
    std::bitset<WEEK_INDEXES> _hasActualFantasyPoints;
    bool _isLockedStarter = false;
    bool _isLockedBench = false;
    mutable std::optional<double> _fantasyPointsForRanking;
    QString _playerID;
    std::array<Distribution, WEEK_INDEXES> _probDist{};
    static inline std::uint64_t _distributionsSet = 0;
};

} // namespace tessellor
