#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::cbs {

/// One line of the site's starter limits.
struct PositionEntry {
    /// A position ("RB"), several joined by "-" ("RB-WR"), or one of the shorthands "FLEX" and "ID".
    QString key;
    int minimum = 0;
    int maximum = 0;
};

/// Where the line of a single position stands among the others; nothing for any other key.
std::optional<int> positionOrder(const QString& key);

/// Replaces the league's positions by those that the entries name, in order, and makes its lineup slots.
void applyPositions(const std::vector<PositionEntry>& entries, int starters, LeagueConfiguration& league);

} // namespace tessellor::cbs
