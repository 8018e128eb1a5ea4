#pragma once

#include "league/setup/presets/league_preset.h"

/// The one-day contests of the daily-fantasy sites. Outside football, a scoring list holds one weight for each of the
/// sport's statistics, in the order in which the daily-fantasy projections file them.
namespace tessellor::DailyFantasyData {

ContestPreset FanDuelNflData();
ContestPreset FanDuelNhlData();
ContestPreset FanDuelNbaData();
ContestPreset FanDuelMlbData();
ContestPreset DraftKingsMlbData();

} // namespace tessellor::DailyFantasyData
