#pragma once

#include "platform/json_fwd.h"

#include <QStringList>

#include <optional>

namespace tessellor {
class LeagueConfiguration;
}

// `settings` is that member of the answer about a league. Whatever it lacks counts as an empty text.
namespace tessellor::espn {

inline constexpr int SHORTEST_PICK_SECONDS = 60;

/// The name, the shape of the season, the rules, the positions and the scoring.
QStringList readSettings(const OrderedJson& settings, LeagueConfiguration& league);

/// At least `SHORTEST_PICK_SECONDS`, but 0 when the site gives words in place of a number.
int secondsPerPick(const OrderedJson& settings);
/// What every team has for waiver bids, if the league says.
std::optional<int> waiverBudget(const OrderedJson& settings);

} // namespace tessellor::espn
