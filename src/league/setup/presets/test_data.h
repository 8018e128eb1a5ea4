#pragma once

#include "league/setup/presets/league_preset.h"

/// A keeper league in mid-season with rosters, results, trade offers and made-up players of its own. Its scoring lists
/// have an older, shorter layout, so it does not pass `LeagueConfiguration::check`.
namespace tessellor::TestData {

LeaguePreset preset();

} // namespace tessellor::TestData
