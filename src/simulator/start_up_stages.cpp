/*
 * Computes a loaded league in three steps, each building on what the one before stored: team
 * distributions, then the regular season, then the playoffs.
 */
#include "simulator/start_up_stages.h"

#include "league/results/league_details.h"
#include "league/setup/league_configuration.h"
#include "simulator/developer_dump.h"
#include "simulator/playoffs.h"
#include "simulator/regular_season.h"
#include "simulator/team_stage.h"

namespace tessellor::StaticSeasonCalculator {

void Stage1::run(int team) {
    DeveloperDump::instance().recordRoster(team);
    std::vector<int> allPositions = LeagueConfiguration::instance().usedPositionIDs();
    TeamStage::instance().run(team, allPositions, CurrentWeek::RecommendedStarters, {.toLeagueDetails = true});
}

void Stage2::run() {
    // The dump calls bracket the calculation, so input is recorded before it and output after.
    DeveloperDump::instance().recordSeasonInput();
    CalculateRegSeasonResults::instance().run(true);
    DeveloperDump::instance().recordSeasonOutput();
}

void Stage3::run() {
    // When the calculation throws, nothing is stored and the earlier projections stay.
    LeagueDetails::instance().setPlayoffProjections(CalculatePlayoffResults::instance().run());
}

void runAllStages() {
    // The loop covers pseudo teams too, as it counts `teams()`.
    for (int team = 0; team < std::ssize(LeagueConfiguration::instance().teams()); ++team)
        Stage1::run(team);
    Stage2::run();
    Stage3::run();
}

} // namespace tessellor::StaticSeasonCalculator
