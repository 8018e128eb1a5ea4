#pragma once

#include "league/results/distribution.h"

#include <vector>

namespace tessellor {

/// Builds, into `Projections`, the grid of every position and of every sum that the simulator forms, with the sum maps
/// that join them. `positionTops` holds by position ID the most points that its grid must reach. Throws for a lineup
/// of fewer than two slots and for a victory-point league with a week that has no schedule.
void buildBinGrids(std::vector<double> positionTops);

/// Sixteen values in equal steps.
BinValues evenGrid(double lowest, double highest);

// The rows of `Projections` that follow those of the positions.
int seasonToDateRow();
int fullSeasonRow();
int victoryPointWeekRow(int games);

/// The sum-map level that adds a week, from the second on, to the season total before it.
int seasonLevel(int week);

} // namespace tessellor
