#pragma once

#include "simulator/simulator.h"
#include "support/projections/projections_test.h"

#include <vector>

namespace tessellor {

/// The position IDs of a sample league.
namespace SamplePositionID {
inline constexpr int QB = samplePositionID(SamplePosition::QB);
inline constexpr int RB = samplePositionID(SamplePosition::RB);
inline constexpr int WR = samplePositionID(SamplePosition::WR);
inline constexpr int TE = samplePositionID(SamplePosition::TE);
inline constexpr int K = samplePositionID(SamplePosition::K);
} // namespace SamplePositionID

/// The simulator on top of the sample season. `load` a league, change it as the test needs, then `calculate`.
struct SimulatorWorld : ProjectionsWorld {
    using ProjectionsWorld::ProjectionsWorld;

    /// The three steps below: all that a load does from the blend on.
    void calculate();
    void buildDistributions();
    /// Working rosters, free agents and, outside the season, pseudo players.
    void fillRosters();
    void runStages();

    /// By team, as stored in `LeagueDetails`.
    std::vector<double> titleOdds() const { return LeagueDetails::instance().getLastResult(); }
    /// The team's players of a position on its league roster, in the order drafted.
    QStringList playersOf(int team, int positionID) const;
    std::vector<std::vector<PlayerOnRoster>> workingRosters() const;
    /// Exchanges the players in two places of the league rosters.
    void swapLeaguePlayers(const QString& first, const QString& second);
    /// Makes the one-week rounds of a sample league with four playoff teams, loaded no later than the week of its
    /// final, two weeks long, now in week `week`: the semi-finals are played again in their second week, and the final,
    /// in both of its weeks, is between the teams with more points over the two weeks of their semi-finals. Where
    /// `week` is past the final's first week, every team scored in it what it scored in the week before.
    void makeRoundsOfTwoWeeks(int week);

    Simulator simulator;
};

class SimulatorTest : public testing::Test, public SimulatorWorld {};

/// By team, the probability to win the league.
std::vector<double> titleRow(const PlayoffTable& playoffs);

/// Shares the teams out among `divisions` divisions, the first teams in the first, or takes every division away.
void divide(LeagueConfiguration& league, int divisions);

} // namespace tessellor
