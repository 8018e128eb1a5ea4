#pragma once

#include "simulator/distribution_math.h"

#include <cstdint>
#include <vector>

namespace tessellor {

/// What the league's lineup means for building a team's distribution, worked out once for all teams and weeks.
struct LineupPlan {
    /// One position's offer to a slot.
    struct Source {
        int positionID = 0;
        /// The offer is the position's best player but this many: one for each earlier slot that lists it.
        int depth = 0;
        /// From a flex slot's second position on, where the runner-up so far is kept for later flex slots that begin
        /// with the same positions.
        int carry = 0;
    };

    struct Slot {
        std::vector<Source> sources;
        F5::Smear weekNoise;
        F5::Smear seasonNoise;

        /// The position whose grid and replacement level the slot uses.
        int positionID() const { return sources.back().positionID; }
    };

    std::vector<Slot> lineupSlots;
    std::vector<int> depths; ///< By position ID, how many slots list it.
    int carries = 0;

    /// Needs the grids and accuracies of `Projections`.
    static LineupPlan ofLeague();
};

/// The positions and slots to rebuild. A marked slot lists only marked positions, and no other slot lists any. The
/// flags are bytes, which an evaluation reads faster than bits.
struct LineupMarks {
    /// The positions as the caller named them, before the slots that they share added more.
    std::vector<std::uint8_t> givenPositionFlags;
    /// Whether the caller named every position of the lineup: the team is built afresh, as after new projections, and
    /// nothing that an earlier evaluation left is trusted.
    bool isEverything = false;
    std::vector<std::uint8_t> changedPositionFlags;
    std::vector<std::uint8_t> changedSlots;

    /// Marks whatever the positions are tied to through flex slots, and appends the further positions to the list.
    void mark(const LineupPlan& plan, std::vector<int>& changedPositions);
};

} // namespace tessellor
