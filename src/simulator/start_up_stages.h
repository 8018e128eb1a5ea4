#pragma once

/// The stages that compute a freshly loaded league. They rebuild everything and store it in `LeagueDetails`.
namespace tessellor::StaticSeasonCalculator {

namespace Stage1 {
/// One team's distributions for every future week. Teams go in ID order: the league average, the last, needs the rest.
void run(int team);
} // namespace Stage1

namespace Stage2 {
/// The regular season of all teams.
void run();
} // namespace Stage2

namespace Stage3 {
/// The playoffs. Throws `PlayoffError` when the schedule does not fit the bracket.
void run();
} // namespace Stage3

/// All three stages at once.
void runAllStages();

} // namespace tessellor::StaticSeasonCalculator
