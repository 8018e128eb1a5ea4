#pragma once

#include "sites/yahoo/answers.h"
#include "sites/yahoo/scoring.h"

#include <QString>

#include <optional>
#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::yahoo {

inline constexpr auto TEAM_DEFENSE = "DEF";

/// Appends a position with its type, base position and scoring, and returns its ID; nothing for a name that we do not
/// know.
std::optional<int> addPosition(LeagueConfiguration& league, const QString& name, const ScoringByType& scoring);

/// Adds the positions that the starting places name, in order of their first mention, and a lineup slot for each place.
void applyRosterPositions(LeagueConfiguration& league, const std::vector<RosterPosition>& places,
                          const ScoringByType& scoring);

} // namespace tessellor::yahoo
