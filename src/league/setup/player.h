#pragma once

#include <QString>
#include <QStringView>

namespace tessellor {

/// A player as one league knows him. A text that was never set is a null `QString`.
struct Player {
    QString name{};
    int positionID = 0;
    /// The professional team's code; empty only for pseudo players and placeholders.
    QString nflTeam{};
    QString playerID{};
    /// His game of this week has begun, so he can no longer be moved.
    bool isLocked = false;
    bool isOnWaivers = false;

    bool operator==(const Player&) const = default;
};

/// A stand-in for a roster place that is not filled yet: digits aside, its ID reads "pp".
bool isPseudoPlayerID(QStringView playerID);
/// The pointless free agent that every position has: digits aside, its ID reads "empty".
bool isPlaceholderID(QStringView playerID);
/// A pseudo player or a placeholder.
bool isStandInID(QStringView playerID);
QString placeholderID(int positionID);
/// The real player behind a copy on a further roster ("_inst_") or in another conference's pool ("_oos_").
QString basePlayerID(const QString& playerID);

} // namespace tessellor
