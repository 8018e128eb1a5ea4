/*
 * Checks how lineup slots are sorted, how flex slots are split into levels, and which positions
 * merge because no slot, maximum or row tells them apart. The tests never ask for a merge: it
 * shows after a query such as usedPositionIDs() or an export, and by then players, maxima and rows
 * have been rewritten too.
 */
#include "support/league/league_test.h"

namespace tessellor {
namespace {

using testing::ElementsAre;
using Slots = std::vector<LineupSlot>;

// The values must follow the order of the names in the constructor, as positions are numbered in
// the order they are added.
enum : int { QB, RB, WR, TE, DE, DT, LB };

class LineupSlotsTest : public LeagueTest {
protected:
    LineupSlotsTest() {
        for (const char* name : {"QB", "RB", "WR", "TE", "DE", "DT", "LB"})
            league.addPosition({name, PositionType::OFFENSIVE_PLAYER});
    }

    void addSlots(const Slots& lineup) {
        // The current slot count is the next free index, so it is read anew for each slot.
        for (const LineupSlot& slot : lineup)
            league.setLineupRequirement(league.numOfLineupSlots(), slot);
    }
};

TEST_F(LineupSlotsTest, FlexSlotsFollowTheFixedSlotsOfTheirPositions) {
    addSlots({{TE, WR, RB, QB}, {DE}, {TE, RB, WR}, {TE}, {WR, RB}, {QB}, {WR}});
    // Positions are sorted within a slot, and a flex slot goes behind the last fixed slot among
    // its positions: {RB, WR} after {WR}, {RB, WR, TE} after {TE}.
    EXPECT_EQ(league.lineupRequirements(), (Slots{{QB}, {WR}, {RB, WR}, {TE}, {RB, WR, TE}, {QB, RB, WR, TE}, {DE}}));
}

TEST_F(LineupSlotsTest, SharedPositionsAreTriedAtLaterLevels) {
    addSlots({{QB}, {RB, WR, TE}, {TE, WR, RB}});
    EXPECT_THAT(league.lineupRecOptimization(), ElementsAre(Slots{{QB}, {RB, WR, TE}, {RB, WR, TE}}));

    league.setLineupRequirement(2, {QB, RB, WR, TE});
    // Each inner list is one level with an entry per slot, empty where a slot has nothing to try.
    // QB now reaches two different slots, so it is handled at a level of its own.
    EXPECT_THAT(league.lineupRecOptimization(),
                ElementsAre(Slots{{QB}, {}, {QB}}, Slots{{}, {RB, WR, TE}, {RB, WR, TE}}));

    league.clearLineupRequirements();
    addSlots({{RB, WR}, {WR, TE}});
    // RB and TE each fit one slot only and come first; WR fits both and is tried at the second
    // level.
    EXPECT_THAT(league.lineupRecOptimization(), ElementsAre(Slots{{RB}, {TE}}, Slots{{WR}, {WR}}));
}

/// Linebackers stand in the same slots as the linemen, but a maximum of linemen alone tells them apart: only the two
/// kinds of linemen merge, and the maximum stays theirs.
TEST_F(LineupSlotsTest, PositionsThatAlwaysGoTogetherMergeOnce) {
    addSlots({{QB}, {DE, DT, LB}, {DE, DT, LB}});
    league.addStarterMaximum({{DT, DE}, 1});
    league.setPlayer("end", {.positionID = DE});
    league.setFirstRoundForPosition(DE, 4);
    league.setFirstRoundForPosition(DT, 9);
    league.setFirstRoundForPosition(LB, 7);
    // The repeated call must not record the pair a second time.
    league.lineupMatches();
    EXPECT_THAT(league.lineupMatches(), ElementsAre(std::pair(DE, DT)));

    league.Export();
    EXPECT_THAT(league.usedPositionIDs(), ElementsAre(QB, DT, LB));
    EXPECT_EQ(league.getPlayer("end")->positionID, DT);
    // The merged position takes the earlier of the two rounds, 4 rather than 9, and DE keeps no
    // depth of its own.
    EXPECT_EQ(league.getFirstRoundForPosition(DT), 4);
    EXPECT_EQ(league.getFirstRoundForPosition(QB), 1);
    EXPECT_EQ(league.getPositionDepth(DT), 2);
    EXPECT_EQ(league.getPositionDepth(DE), 0);
    EXPECT_THAT(league.starterMaxima(), ElementsAre(StarterMaximum{{DT}, 1}));

    // A slot added after the merge starts the analysis again, which must not join the name a
    // second time.
    addSlots({{RB}});
    EXPECT_THAT(league.usedPositionIDs(), ElementsAre(QB, RB, DT, LB));
    EXPECT_EQ(league.getPositionName(DT), "DE+DT");
}

/// A row of one position alone, as a site sends it, keeps that position out of a merge as a maximum does.
TEST_F(LineupSlotsTest, ARowOfOnePositionKeepsItOutOfAMerge) {
    addSlots({{QB}, {DE, DT, LB}, {DE, DT, LB}});
    league.addLineupRow({{DE, DT, LB}, 2});
    league.addLineupRow({{LB}, 1});
    EXPECT_THAT(league.usedPositionIDs(), ElementsAre(QB, DT, LB));
    // DE leaves the shared row while its maximum stays 2.
    EXPECT_THAT(league.lineupRows(), ElementsAre(LineupRow{{DT, LB}, 2}, LineupRow{{LB}, 1}));
}

TEST_F(LineupSlotsTest, ASwitchedOffPositionLeavesEverySlotForGood) {
    addSlots({{RB}, {WR}, {WR}, {RB, WR, TE}});
    league.addStarterMaximum({{WR}, 2});
    league.addStarterMaximum({{RB, TE}, 2});
    // Two fixed slots and one flex slot make a depth of 3.
    EXPECT_EQ(league.getPositionDepth(WR), 3);

    league.turnPositionOff(WR);
    EXPECT_THAT(league.starterMaxima(), ElementsAre(StarterMaximum{{RB, TE}, 2}));
    EXPECT_FALSE(league.isPositionTurnedOn(WR));
    EXPECT_EQ(league.getPositionDepth(WR), 0);

    league.turnPositionOn(WR);
    EXPECT_TRUE(league.isPositionTurnedOn(WR));
    // Turning the position on restores only the flag: both {WR} slots are gone and the flex slot
    // stays without it.
    EXPECT_EQ(league.lineupRequirements(), (Slots{{RB}, {RB, TE}}));
}

TEST_F(LineupSlotsTest, RosterLimitsCanBeLifted) {
    league.setMaxRosterLimit(TE, "3");
    EXPECT_EQ(league.rosterLimit(TE), 3);
    EXPECT_EQ(league.getMaxRosterLimit(QB), "No Limit");
    // The text shown for a missing limit also serves to remove one.
    league.setMaxRosterLimit(TE, "No Limit");
    EXPECT_FALSE(league.rosterLimit(TE));
}

} // namespace
} // namespace tessellor
