#pragma once

#include "league/results/league_details.h"

namespace tessellor {

/// The team's probability to win the league this season.
double titleChance(const PlayoffTable& playoffs, int team);
/// The same, in a dynasty league weighted with the next two seasons.
double weightedTitleChance(const PlayoffTable& playoffs, int team);

/// What a team can expect of its future. Every move is valued by the difference between two of these.
struct Outlook {
    double titleChance = 0;
    double winProb = 0; ///< The weighted title chance.
    double points = 0;  ///< Over all future weeks.

    /// A team without a chance of the title still plays for points.
    bool isPointsMode() const { return !(winProb > 0); }
    /// The change of `winProb`; in points mode the relative change of `points`.
    double gainTo(const Outlook& after) const;
    /// A gain as a share of what the team has now.
    double relative(double gain) const { return isPointsMode() ? gain : gain / winProb; }
};

} // namespace tessellor
