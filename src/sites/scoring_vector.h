#pragma once

#include <QString>

#include <span>
#include <vector>

namespace tessellor {

class LeagueConfiguration;

/// A position's scoring as the sites' conversions work on it: one list of points for all the scoring groups of its
/// `PositionType`, back to back. Passing starts at item 0, rushing at 14, receiving at 26 and kicking at 38.
namespace ScoringVector {

inline constexpr int OFFENSIVE_ITEMS = 48;
inline constexpr int TEAM_DEFENSE_ITEMS = 37;
inline constexpr int DEFENSIVE_PLAYER_ITEMS = 10;
inline constexpr int COACH_ITEMS = 3;

/// A list in which nothing scores; empty for a text that is no `PositionType`.
std::vector<double> zeros(const QString& positionType);

/// Cuts the list into the groups of the position's type and stores them. Items that it lacks score nothing, and a
/// position of no known type gets nothing.
void write(LeagueConfiguration& league, int positionID, std::span<const double> items);
/// The reverse of `write`.
std::vector<double> read(const LeagueConfiguration& league, int positionID);

} // namespace ScoringVector
} // namespace tessellor
