#pragma once

#include "league/results/projection.h"

#include <QString>

namespace tessellor {

/// A player looked up once, so that the inner loops reach him without a search. It outlives neither the text that it
/// was made from nor a clear of `Projections`.
struct RosterPlayer {
    /// The position of an ID that the league does not know: no slot takes it.
    static constexpr int NO_POSITION = -1;

    const QString* playerID = nullptr;
    const Projection* projection = nullptr; ///< Never null: a player without a record scores nothing and is benched.
    int positionID = NO_POSITION;

    static RosterPlayer of(const QString& playerID);

    /// Whether he has a record and the league knows his position.
    bool isKnown() const;

    /// His actual points once the week's game is scored, else the projected ones.
    double points(int week) const {
        return projection->hasActualFantasyPoints(week) ? projection->getActualFantasyPoints(week)
                                                        : projection->getFantasyPoints(week);
    }
};

} // namespace tessellor
