#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

// How the in-season pages write figures and players. A figure that is not a number gives an empty text.

namespace tessellor {

struct DropPlayer;

/// In the compact format, with "+" when it is above 0, and then the unit.
QString changeText(double change, const QString& unit = {});
/// A change that is a fraction, in percentage points: 0.0123 gives "+1.23%".
QString percentChangeText(double change);

/// "Name, KC"; the name alone for a player without a professional team.
QString playerText(const QString& name, const QString& nflTeam);

/// What every list shows of a player: his "player" text and his "pos".
QVariantMap playerRow(const DropPlayer& player);
QVariantList playerRows(const std::vector<DropPlayer>& players);

} // namespace tessellor
