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

} // namespace
} // namespace tessellor
