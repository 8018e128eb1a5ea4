#pragma once

#include "league/setup/position.h"
#include "platform/json_fwd.h"

#include <QStringList>

#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::cbs {

/// Turns the site's scoring sentences into one vector per position, its scoring groups joined.
///
/// The site can score what our vectors cannot hold exactly: tiers with other bounds than ours are averaged over each
/// element's range, and a big game's bonus is what it pays above the per-unit line in the middle of our tier.
std::vector<std::vector<double>> scoringVectors(const OrderedJson& scoringSystem,
                                                const std::vector<Position>& positions);

/// The stat codes of the sentences that award points but reach no element of any position, each once. A code that
/// only positions of another type could take is left out, since the league has nobody whom it concerns.
QStringList uncountedRules(const OrderedJson& scoringSystem, const std::vector<Position>& positions);

/// Gives every position of the league its scoring. The schedule must be in place, because one that treats the teams
/// unequally leaves the standings to fantasy points.
void parseScoringRulesXML(const OrderedJson& scoringSystem, LeagueConfiguration& league);

} // namespace tessellor::cbs
