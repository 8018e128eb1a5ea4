#pragma once

#include "platform/numbers.h"

#include <QString>

#include <cmath>
#include <vector>

namespace tessellor {

/// One figure of the breakdown, and how it reads.
struct BreakdownCell {
    double value = NaN; ///< A rank from 1, points, or a win probability in per cent.
    QString text{};

    bool isEmpty() const { return std::isnan(value); }
};

struct BreakdownRow {
    enum class Kind { Slot, Team, Opponent, WinProbability };

    Kind kind = Kind::Slot;
    QString label{};
    /// By `BreakdownColumn`. Weeks already played are empty, as are the totals of the rows about opponents.
    std::vector<BreakdownCell> cells{};
};

/// The columns of a row: the regular-season weeks, their total, the playoff weeks, their total.
namespace BreakdownColumn {
int ofWeek(int week);
int regularSeasonTotal();
int playoffTotal();
} // namespace BreakdownColumn

/// A team against the league in each week to come: a row for each lineup slot, one for the whole team, and a pair of
/// opponent and win probability for each game that it plays in a week.
using Breakdown = std::vector<BreakdownRow>;

enum class BreakdownMeasure {
    Rank, ///< 1 for the most points.
    PointsOverAverage,
};

/// From the results in `LeagueDetails`.
Breakdown weeklyBreakdown(int team, BreakdownMeasure measure);

/// The probability that the team is still playing in a playoff week.
double chanceOfPlaying(int team, int week);

} // namespace tessellor
