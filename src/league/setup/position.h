#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tessellor {

/// A roster position. Its index among the league's positions is its position ID.
struct Position {
    /// "QB", "DEF-ST"; a merged position joins the names with "+".
    QString name{};
    /// A `PositionType`.
    QString type{};

    bool operator==(const Position&) const = default;
};

/// The IDs of the positions that may start in one place of the lineup, ascending. More than one make a flex slot.
using LineupSlot = std::vector<int>;

/// A site's cap on the starters of some positions together ("at most three of DT and DE"), where the slots would let
/// more of them start. Every slot lists all of `positionIDs` or none.
struct StarterMaximum {
    LineupSlot positionIDs{};
    int maximum = 0;

    bool operator==(const StarterMaximum&) const = default;
};

/// A row of a site's lineup: the positions that it lists and the most starters that it may have.
using LineupRow = StarterMaximum;

/// The base positions. Every league numbers its positions in its own way; the simulator's tables use these.
namespace StandardPosition {
enum : int { QB, RB, WR, TE, P, K, DEF_ST, DL, LB, DB, ST, D, OFF, HC, COUNT };

/// By base position ID.
extern const QStringList NAMES;

/// The base position that a position of this name plays like ("TMQB" like QB, "CB" like DB).
std::optional<int> forName(const QString& name);
} // namespace StandardPosition

} // namespace tessellor
