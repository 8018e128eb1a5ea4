#pragma once

#include "sites/mfl/answers.h"

#include <QSet>
#include <QString>

#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::mfl {

class PlayerIndex;

/// What the earlier answers of a load have to say about the weekly results.
struct SeasonContext {
    const PlayerIndex& players;
    bool isAllPlay = false;     ///< Every team plays every other, every week.
    QSet<QString> teamsPlaying; ///< The professional teams whose game of this week has begun.
};

/// Stores the schedule, the results of past weeks and this week's lineups. A league that plays against its own average
/// gets a pseudo-team for it.
void applyWeeklyResults(LeagueConfiguration& league, const std::vector<WeekAnswer>& weeks,
                        const SeasonContext& context);

/// Overwrites the lineups of a loaded league with those of this week's games. Whoever has a score is locked.
void refreshLineups(LeagueConfiguration& league, const WeekAnswer& week, const PlayerIndex& players);

} // namespace tessellor::mfl
