/*
 * Checks how fillManualLeaguePlayers() files sport players under a manual league's positions and
 * completes its lineups. filed() rebuilds the league on each call but keeps the sport players, so
 * a second call shows whether the first one altered them.
 */
#include "projections/manual_players.h"

#include "support/projections/projections_test.h"

namespace tessellor {
namespace {

class ManualPlayers : public ProjectionsTest {
protected:
    /// The league position under which a player of each of these sport positions is filed; "-" for none.
    QStringList filed(const QStringList& leaguePositions, const QStringList& sportPositions) {
        league.clear();
        for (const QString& name : leaguePositions)
            league.setLineupRequirement(league.numOfLineupSlots(), {league.addPosition({name, "any"})});
        // Filled once per test, because a refill would hide changes that an earlier call made to
        // the sport data.
        if (model.sportInfo.players.empty()) {
            for (const char* position : {"RB", "WR", "DT", "DE", "CB", "S"})
                model.sportInfo.players.push_back({"Some Name", "", "GB", position, {position}});
        }
        fillManualLeaguePlayers();
        QStringList names;
        for (const QString& position : sportPositions) {
            const Player* player = league.getPlayer(position);
            names << (player ? league.getPositionName(player->positionID) : "-");
        }
        return names;
    }
};

TEST_F(ManualPlayers, AnExactPositionBeatsTheLastMergedOne) {
    // RB is part of both merged positions and goes to the last one; DT fits neither, so no player
    // is found.
    EXPECT_EQ(filed({"RB+WR", "RB+WR+TE"}, {"RB", "DT"}), (QStringList{"RB+WR+TE", "-"}));
    EXPECT_EQ(filed({"RB", "RB+WR"}, {"RB", "WR"}), (QStringList{"RB", "RB+WR"}));
}

TEST_F(ManualPlayers, CombiningDefendersLeavesTheSportDataForTheNextLeague) {
    // DL draws in DE as well as DT, although DE exists. The next league has no DL, so DE must be
    // DE again.
    EXPECT_EQ(filed({"DE", "DL", "LB+DB"}, {"DT", "DE", "S"}), (QStringList{"DL", "DL", "LB+DB"}));
    EXPECT_EQ(filed({"DE", "S"}, {"DT", "DE", "S"}), (QStringList{"-", "DE", "S"}));
}

TEST_F(ManualPlayers, RosteredPlayersGetALineupEntryOrAPlaceholder) {
    load({.week = 1});
    const int player = sample.teams[0].roster[0];
    // Exactly at kick-off the game already counts as started, which locks the new entry.
    Global::setCurrentTime(season.gameOf(season.player(player).proTeam, 1)->kickOff);
    league.getTeamLineup(0).clear();
    league.setPlayerOnTeam(0, {.playerID = "retired"});
    fillManualLeaguePlayers();

    EXPECT_EQ(league.getLineup(0, 0).playerID, idOf(player));
    EXPECT_TRUE(league.getLineup(0, 0).isLocked);
    EXPECT_EQ(league.getPlayer("retired")->name, "Player Not Found");
    EXPECT_FALSE(league.getLineupPlayer(0, "retired"));
}

} // namespace
} // namespace tessellor
