#pragma once

#include <map>

namespace tessellor {

struct LeaguePreset;

/// The league that every hand-made league starts from.
namespace DefaultData {

LeaguePreset preset();

/// The waiver dates of weeks 1 to 16, as `WaiverRules::calendar` holds them. Sites that deliver none borrow these.
std::map<int, double> waiverCalendar();

} // namespace DefaultData

} // namespace tessellor
