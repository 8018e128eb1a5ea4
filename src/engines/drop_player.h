#pragma once

#include "platform/numbers.h"

#include <QString>

namespace tessellor {

/// A rostered player as the drop and trade screens list him.
struct DropPlayer {
    QString playerID{};
    QString name{};
    int posID = 0;
    QString pos{};
    QString team{}; ///< His professional team's code.
    int rosterSlot = 0;
    bool isRetained = false;
    bool isTraded = false;
    double playerValue = NaN;
    QString total{};
    double width = 0;
    QString bgColor{};

    /// With his name, position and team from the league's players.
    static DropPlayer of(const QString& playerID, int rosterSlot, double playerValue = NaN);
};

} // namespace tessellor
