#pragma once

#include "league/setup/presets/league_preset.h"

/// The league of an experts' draft contest, with its draft about to begin.
namespace tessellor::DaraExpertsContest {

LeaguePreset preset();

} // namespace tessellor::DaraExpertsContest
