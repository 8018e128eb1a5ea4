/*
 * Checks which players the optimiser starts in each lineup slot, on small rosters whose points can
 * be read off the player IDs. A test calls setUp once for slots, players and projections, then
 * pick, which runs the optimiser on the current roster and returns the starters in slot order.
 * Each pick sees the roster, locks and points as the test last left them, so the order of steps
 * within a test matters.
 */
#include "support/simulator/simulator_test.h"

namespace tessellor {
namespace {

constexpr int WEEK = 5;

/// A player's ID tells his position and his points: "R12" is a running back with 12 points.
class LineupOptimiser : public SimulatorTest {
protected:
    static inline const QString POSITIONS = "QRWT";

    void setUp(const QStringList& lineupSlots, const QString& players) {
        league.setNflWeek(WEEK);
        // Position IDs are indexes into POSITIONS, so the positions have to be added in that
        // order.
        for (const QChar name : POSITIONS)
            league.addPosition({name, PositionType::OFFENSIVE_PLAYER});
        for (const QString& names : lineupSlots) {
            LineupSlot slot;
            for (const QChar name : names)
                slot.push_back(static_cast<int>(POSITIONS.indexOf(name)));
            league.setLineupRequirement(league.numOfLineupSlots(), slot);
        }
        roster = players.split(' ');
        for (const QString& id : roster) {
            league.setPlayer(id, {.positionID = static_cast<int>(POSITIONS.indexOf(id[0])), .playerID = id});
            for (const int week : {WEEK, WEEK + 1})
                projections.setPlayerFantasyPoints(id, week, id.mid(1).toDouble());
        }
    }

    QString pick(const QStringList& forced = {}, const QStringList& excluded = {}, int week = WEEK) {
        // The whole lineup is kept so that a test can read its points too. A slot that nobody can
        // fill gives an empty name: without a T on the roster the text ends in a comma.
        lineup = simulator.lineupOptimiser.recommendLineup(week, 0, roster, forced, excluded, true, true);
        return lineup.playerIDs.join(',');
    }

    Projections& projections = Projections::instance();
    QStringList roster;
    Lineup lineup;
};

TEST_F(LineupOptimiser, StartsTheBestAndBenchesTheRestByPosition) {
    setUp({"Q", "R", "W", "RW", "T"}, "W3 R9 Q20 W11 R12 Q8 W10 R2");
    EXPECT_EQ(pick(), "Q20,R12,W11,W10,");
    EXPECT_EQ(lineup.points, 53);
    EXPECT_EQ(simulator.lineupOptimiser.getBenchPlayerIds().join(','), "Q8,R2,R9,W3");

    // The actual 30 points replace the projected 2, so R2 takes the R slot and R12 moves to the
    // flex slot, ahead of W10.
    projections.setActualFantasyPoints("R2", WEEK + 1, 30);
    EXPECT_EQ(pick({}, {}, WEEK + 1), "Q20,R2,W11,R12,");
}

// "R5" and "R5.0" score the same; the roster orders below pair players of equal points next to each other and apart.
TEST_F(LineupOptimiser, TiesGoToTheEarlierRosterPlayer) {
    setUp({"R", "W", "RW"}, "W5 R5.0 R5 W5.0 R9");
    const std::pair<QString, QString> cases[] = {
        {"W5 R5.0 R5 W5.0", "R5.0,W5,R5"},
        {"R5 R5.0 W5 W5.0", "R5,W5,R5.0"},
        {"W5.0 W5 R5 R5.0 R9", "R9,W5.0,W5"},
    };
    for (const auto& [order, expected] : cases) {
        // pick reads this member, so a new order needs no second setUp. In the first case R5 and
        // W5.0 are left for the flex slot, and R5 stands earlier.
        roster = order.split(' ');
        EXPECT_EQ(pick(), expected) << order.toStdString();
    }
}

TEST_F(LineupOptimiser, FollowsTheUserInEveryWeek) {
    setUp({"R", "W", "RW"}, "R12 R9 R2 R1 W11 W10");
    for (const int week : {WEEK, WEEK + 1}) {
        EXPECT_EQ(pick({"R2"}, {"W11"}, week), "R2,W10,R12");
        // Just two slots take an R, so R9, the last of the three forced, stays out.
        EXPECT_EQ(pick({"R1", "R2", "R9"}, {}, week), "R1,W11,R2");
        // Excluding a player outweighs forcing him.
        EXPECT_EQ(pick({"R2"}, {"R2"}, week), "R12,W11,W10");
    }
}

TEST_F(LineupOptimiser, LocksHoldInTheCurrentWeekOnly) {
    setUp({"R", "W", "RW"}, "R12 R9 R2 W11 W10");
    league.setLineup(0, 2, {.playerID = "R2", .isLocked = true, .isStarter = true});
    // Locked but no starter: W11 is held on the bench.
    league.setLineup(0, 3, {.playerID = "W11", .isLocked = true});
    league.setTeam(0, {});
    league.transferLineupsToProjections();

    EXPECT_EQ(pick(), "R2,W10,R12");
    league.setIsLineupOrderLocked(true);
    // With the order locked too, R2 keeps slot 2, the flex slot he was set in, instead of starting
    // in the R slot.
    EXPECT_EQ(pick(), "R12,W10,R2");
    EXPECT_EQ(pick({}, {}, WEEK + 1), "R12,W11,W10");
}

// Receivers belong to both kinds of flex slot, so they get their turn after the others.
TEST_F(LineupOptimiser, ALaterPassReplacesTheWeakestAndRespectsLocksAndChoices) {
    setUp({"R", "W", "T", "RW", "WT"}, "R20 W20 T20 R6 T4 W9 W5 W1");
    // The result lists RW third and T fourth, though setUp names T earlier. W9 displaces T4, the
    // weaker of the flex candidates R6 and T4; W5 cannot displace R6.
    EXPECT_EQ(pick(), "R20,W20,R6,T20,W9");
    EXPECT_EQ(pick({"W20", "W1"}), "R20,W20,W9,T20,W1");

    projections.setIsLockedStarter("T20", true);
    projections.setIsLockedStarter("T4", true);
    EXPECT_EQ(pick(), "R20,W20,W9,T20,T4");

    projections.setIsLockedStarter("W20", true);
    projections.setIsLockedStarter("W1", true);
    // The four locked players and R20 fill all five slots, so the forced W9 stays out: locks come
    // before choices.
    EXPECT_EQ(pick({"W9"}), "R20,W20,W1,T20,T4");

    projections.setIsLockedBench("W9", true);
    EXPECT_EQ(pick({}, {}, WEEK + 1), "R20,W20,R6,T20,W9");
}

} // namespace
} // namespace tessellor
