#pragma once

#include "league/setup/position.h"

#include <vector>

namespace tessellor::LeagueAssembly {

/// A site's lineup rows beside the slots made of them.
struct RowSlots {
    std::vector<LineupSlot> rowPositions;   ///< by row
    std::vector<int> rowMaxima;             ///< by row, no fewer than its minimum
    std::vector<std::vector<int>> slotRows; ///< by slot, the rows whose players it takes
};

/// The caps on groups of positions that hold a lineup of the slots to what the rows allow. A starter fills a slot for
/// one of the rows that the slot was made of and that list his position, and no row has more starters than its
/// maximum. So a set of positions may start as many as the rows that list them can place in their slots together, which
/// is less than the slots that list them where a row beside a flex row of the site's own would take more than its
/// maximum. Sets whose limit follows from the slots or from those of their parts are left out.
std::vector<StarterMaximum> starterMaxima(const RowSlots& lineup);

} // namespace tessellor::LeagueAssembly
