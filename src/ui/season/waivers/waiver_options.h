#pragma once

#include "engines/drop_player.h"

#include <QStringList>

#include <vector>

// What the waiver page offers and how it draws a roster. A `site` is a `LeagueProvider`, a `type` a `WaiverType`.

namespace tessellor {

struct DropValue;

/// In the order in which they are offered.
QStringList waiverTypesOf(const QString& site);

/// The controls that a waiver system calls for.
struct WaiverControls {
    bool hasRounds = false;
    bool hasBudget = false;
    /// The site does not tell us the budget reliably.
    bool isBudgetEditable = false;
    bool allowsSearch = false;

    bool operator==(const WaiverControls&) const = default;
};

WaiverControls waiverControlsOf(const QString& site, const QString& type);

/// Whether the site takes claims round by round, and not as one ranked list.
bool claimsByRound(const QString& site, const QString& type);

/// "0" stands for no limit, which as many rounds as there are positions comes to.
QString maxRoundsText(int maxRounds, int usedPositions);

/// "0xrrggbb": green for a player who would not be missed, through blue to violet for the `largest` value.
QString valueBarColor(double value, double largest);

/// The valued players, best first. One who is in `earlier` keeps his tick; any other is retained if he has played.
std::vector<DropPlayer> retainRows(const std::vector<DropValue>& drops, const std::vector<DropPlayer>& earlier);

} // namespace tessellor
