#pragma once

#include "platform/json_fwd.h"

#include <QString>

#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::espn {

inline constexpr auto TEAM_DEFENSE = "D/ST";

/// One line of the site's roster settings.
struct RosterRow {
    /// "QB", "RB/WR/TE", "OP" for any offensive and "DP" for any defensive player, "BE" for the bench...
    QString position;
    QString starters;
    /// The most players of the position that a team may hold, or "N/A", or "No Limit".
    QString maximum;
};

std::vector<RosterRow> readRosterRows(const OrderedJson& roster);

/// Creates the positions in the order in which the rows name them, with their limits and the lineup slots.
void setPositions(const std::vector<RosterRow>& rows, LeagueConfiguration& league);

} // namespace tessellor::espn
