#include "move_checks.h"

namespace tessellor {
namespace {

using namespace SamplePositionID;

class WhatIfSeries : public MoveChecks {
protected:
    struct Move {
        std::vector<SlotChange> changes;
        Exchange exchange;
    };

    /// Each team's player in the slot gives way to the free agent of that rank at his position.
    Move signing(std::initializer_list<std::tuple<int, int, int>> teamSlotRank) {
        Move move;
        for (const auto& [team, slot, rank] : teamSlotRank) {
            const QString& leaving = simulator.teamRosters.getTeamRoster(team).at(slot).playerID;
            const QString& joining =
                simulator.freeAgents.getFreeAgent(league.getPlayer(leaving)->positionID, rank).playerID;
            move.changes.push_back({team, slot, joining});
            move.exchange.emplace_back(leaving, joining);
        }
        return move;
    }

    /// The team's player in the slot gives way to the free agent of that rank at the position, which may be another.
    Move signingAt(int team, int slot, int positionID, int rank) {
        const QString& leaving = simulator.teamRosters.getTeamRoster(team).at(slot).playerID;
        const QString& joining = simulator.freeAgents.getFreeAgent(positionID, rank).playerID;
        return {{{team, slot, joining}}, {{leaving, joining}}};
    }

    std::vector<double> gainsOfWhatIf(const Move& move) {
        engines.whatIf.evaluate(move.changes);
        std::vector<double> gains;
        for (int team = 0; team < league.numOfTeams(); ++team)
            gains.push_back(engines.whatIf.gain(team));
        return gains;
    }
};

// Moves in a row put the teams of the one before back by copying; a full evaluation in between makes the series
// rebuild them instead. Both must give what a full evaluation gives.
TEST_F(WhatIfSeries, ValuesEachMoveAsAFullEvaluationDoesWhateverCameBefore) {
    for (const QString& criterion : RegSeasonWinCriteria::LEGAL_VALUES) {
        for (const bool isDynasty : {false, true}) {
            load({.week = 6});
            league.setRegSeasonWinCriteria(criterion);
            league.setIsDynastyLeague(isDynasty);
            calculate();
            engines.whatIf.takeBaseline();

            const std::vector<Move> moves{signing({{0, 1, 0}}), signing({{0, 3, 1}}), signing({{0, 1, 2}, {5, 2, 0}}),
                                          signing({{5, 4, 0}}), signing({{2, 0, 0}})};
            std::vector<std::vector<double>> inARow;
            for (const Move& move : moves)
                inARow.push_back(gainsOfWhatIf(move));
            for (std::size_t index = 0; index < moves.size(); ++index) {
                const std::vector<double> afterFullEvaluation = gainsOfWhatIf(moves[index]);
                const std::vector<double> expected = gainsOf(moves[index].exchange);
                EXPECT_THAT(inARow[index], testing::Pointwise(testing::DoubleNear(1e-12), expected))
                    << qPrintable(criterion) << " " << index;
                EXPECT_THAT(afterFullEvaluation, testing::Pointwise(testing::DoubleNear(1e-12), expected))
                    << qPrintable(criterion) << " " << index;
                EXPECT_NE(expected[moves[index].changes.front().team], 0);
            }
            gainsOfWhatIf(moves.front());
            engines.whatIf.restore();
            expectUndisturbed();
        }
    }
}

// A receiver's slot taken by one running back after another names both positions each time, while the receivers stay
// the same few: they keep their ranks, but not across a move of the quarterback, which puts the baseline's back. A
// receiver in the slot, and then a running back again, changes the receivers, and a tight end the running backs.
TEST_F(WhatIfSeries, ValuesEachMoveAsAFullEvaluationDoesWhereOnePositionKeepsItsPlayers) {
    load({.week = 6});
    calculate();
    engines.whatIf.takeBaseline();
    const std::vector<PlayerOnRoster>& roster = simulator.teamRosters.getTeamRoster(0);
    const auto slotOf = [&](int positionID) {
        const auto found = std::ranges::find(roster, positionID, [this](const PlayerOnRoster& entry) {
            return league.getPlayer(entry.playerID)->positionID;
        });
        return found == roster.end() ? -1 : static_cast<int>(found - roster.begin());
    };
    const int slot = slotOf(WR);
    const int quarterback = slotOf(QB);
    ASSERT_GE(slot, 0);
    ASSERT_GE(quarterback, 0);

    const std::vector<Move> moves{signingAt(0, slot, RB, 0),        signingAt(0, slot, RB, 1),
                                  signingAt(0, quarterback, QB, 0), signingAt(0, slot, RB, 2),
                                  signingAt(0, slot, WR, 0),        signingAt(0, slot, RB, 0),
                                  signingAt(0, slot, TE, 0)};
    std::vector<std::vector<double>> inARow;
    for (const Move& move : moves)
        inARow.push_back(gainsOfWhatIf(move));
    for (std::size_t index = 0; index < moves.size(); ++index) {
        const std::vector<double> expected = gainsOf(moves[index].exchange);
        EXPECT_THAT(inARow[index], testing::Pointwise(testing::DoubleNear(1e-12), expected)) << index;
        EXPECT_NE(expected[0], 0) << index;
    }
    gainsOfWhatIf(moves.front());
    engines.whatIf.restore();
    expectUndisturbed();
}

} // namespace
} // namespace tessellor
