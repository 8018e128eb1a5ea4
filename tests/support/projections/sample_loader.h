#pragma once

#include "local_server/sample/league.h"
#include "local_server/sample/season.h"

// Short cuts that put the sample season and a sample league straight into the stores, with no server and no waiting.
namespace tessellor {

/// Sets the server's clock to the Wednesday of the week and loads `SportInfo`.
void loadSampleSportInfo(const SampleSeason& season, int week);

/// Fills `StatProjections` with every provider's document, and blends them equally. It needs the sport data.
void loadSampleProjections(const SampleSeason& season);

/// Makes the league the selected one, as a hand-made league whose player IDs are stats IDs: rules, scoring, teams,
/// rosters, picks, schedule, results, this week's lineups and the player dictionary. It is in the "Draft" state while
/// picks are open, else "In-Season". Its position IDs are `SamplePosition`s. It needs the sport data.
void loadSampleLeague(const SampleSeason& season, const SampleLeague& sample);

constexpr int samplePositionID(SamplePosition position) {
    return static_cast<int>(position);
}

} // namespace tessellor
