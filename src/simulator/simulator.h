/*
 * Holds the parts of the simulator by value in one object, so that they come to life and end
 * together; holding them so is why the complete types are included here.
 */
#pragma once

#include "simulator/calculator_store.h"
#include "simulator/developer_dump.h"
#include "simulator/distribution_math.h"
#include "simulator/free_agents.h"
#include "simulator/lineup_optimiser.h"
#include "simulator/player_distributions.h"
#include "simulator/playoffs.h"
#include "simulator/pseudo_players.h"
#include "simulator/regular_season.h"
#include "simulator/team_distributions.h"
#include "simulator/team_rosters.h"
#include "simulator/team_stage.h"
#include "simulator/what_if_stages.h"

namespace tessellor {

/// Owns the simulator's single instances. It needs the league model and the projection services.
struct Simulator {
    // Members are built from here downwards, whatever order an initialiser names: a part may rely
    // on those above it while it is built, not on those below.
    SumTables sumTables;
    Variables variables;
    TeamRosters teamRosters;
    FreeAgents freeAgents;
    PseudoPlayers pseudoPlayers;
    BuildProjectionDistributions playerDistributions;
    BuildTeamDistribution teamDistributions;
    RecommendLineup lineupOptimiser;
    TeamStage teamStage;
    CalculateRegSeasonResults regularSeason;
    CalculatePlayoffResults playoffs;
    InSeasonInit inSeasonInit;
    // Built last and destroyed first, while the parts above still exist.
    DeveloperDump developerDump;
};

} // namespace tessellor
