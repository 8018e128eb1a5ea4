#pragma once

#include "engines/engines.h"
#include "support/simulator/simulator_test.h"

namespace tessellor {

/// The engines on top of the simulator. `load` or `loadDraft` a league and `calculate` it first.
struct EnginesWorld : SimulatorWorld {
    using SimulatorWorld::SimulatorWorld;

    /// Lets time pass until no engine runs.
    void finishRun() {
        EXPECT_TRUE(platform.scheduler.runUntil([this] { return !engines.runner.isRunning(); }, 24h));
    }

    /// Every player of the user's team for every position of every other.
    TradeSearch widestSearch(int maxWidth) {
        TradeSearch search{
            .maxWidth = maxWidth, .positionIDs = league.usedPositionIDs(), .teamIDs = league.teamsInDraft()};
        for (const PlayerOnTeam& entry : league.getTeamRoster(league.myTeamID()))
            search.playerIDs.push_back(entry.playerID);
        return search;
    }

    /// Both phases, for the user's team and over every position.
    void searchWaivers(const QString& type, const QStringList& keptPlayerIDs = {}) {
        engines.waiverFinder.startDropAnalysis(league.myTeamID(), PageTag::WAIVER_RECOMMENDATIONS);
        finishRun();
        engines.waiverFinder.startWaiverRecommendations(
            {keptPlayerIDs, league.usedPositionIDs(), league.usedPositionIDs(), type}, PageTag::WAIVER_RECOMMENDATIONS);
        finishRun();
    }

    Engines engines;
};

class EnginesTest : public testing::Test, public EnginesWorld {};

} // namespace tessellor
