#pragma once

namespace tessellor::AdjustNumPlayoffTeams {

/// Once the regular season is over, makes the league's number of playoff teams agree with the schedule of the first
/// playoff week, with a warning. False, after an error report, when no standard bracket explains that week.
bool adjustNumPlayoffTeams();

} // namespace tessellor::AdjustNumPlayoffTeams
