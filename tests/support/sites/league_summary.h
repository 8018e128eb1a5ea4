#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <span>

// Short views of the league set-up, for tests of what a site's answers come to.
namespace tessellor {

QStringList teamNames();
QStringList positionNames();
/// "QB", "RB/WR/TE"...
QStringList lineupSlotNames();
/// "RB 4", "QB/RB 5"...
QStringList starterMaximumNames();

/// Points by item of a `ScoringVector`.
using ScoringItems = std::map<int, double>;
/// Every other item has to be 0.
void expectItems(std::span<const double> items, const ScoringItems& expected);
void expectItems(const QString& position, const ScoringItems& expected);

} // namespace tessellor
