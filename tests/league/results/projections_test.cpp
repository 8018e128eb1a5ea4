/*
 * Checks the store of player projections: when a record comes into being, how bin values are
 * scaled, how a ranking value is computed and when points lock a player. Some reads create a
 * record and the ranking value is remembered after its first read, so the order of calls within a
 * test is part of what it checks.
 */
#include "support/league/league_test.h"

namespace tessellor {
namespace {

class ProjectionsTest : public LeagueTest {
protected:
    /// Week 5 of 13 regular weeks and 3 of playoffs.
    ProjectionsTest() {
        league.setLeagueProvider(LeagueProvider::CBS);
        league.setNflWeek(5);
        league.setNumRegSeasonWeeks(13);
        // Eight teams need three rounds of one week each, so the playoffs fill weeks 14 to 16.
        league.setWeeksPerPlayoffMatchup(1);
        league.setNumPlayoffTeams(8);
    }

    Projections& projections = model.projections;
};

// The first three calls leave no record behind, which find() confirms. Reading his probabilities
// creates one, and from then on he is no longer benched. Week 300 is out of range: the write is
// dropped and the read gives 0.
TEST_F(ProjectionsTest, AStrangerCannotScoreAndIsBenchedUntilHeHasARecord) {
    EXPECT_FALSE(projections.hasPlayed("1", 5));
    EXPECT_TRUE(projections.isLockedBench("1"));
    EXPECT_EQ(projections.find("1"), nullptr);

    EXPECT_EQ(projections.getPlayerProbDist("1", 5), ZERO_DIST);
    EXPECT_EQ(projections.getPlayerProbZero("1", 5), 1);
    EXPECT_FALSE(projections.isLockedBench("1"));

    projections.setPlayerFantasyPoints("1", 300, 9);
    EXPECT_EQ(projections.getPlayerFantasyPoints("1", 300), 0);
}

TEST_F(ProjectionsTest, HandlesOutliveTheRemovalOfPseudoPlayers) {
    for (const char* playerID : {"12p0p", "3p0p4", "empty7", "123"})
        projections.setPlayerFantasyPoints(playerID, 5, 8);
    // Taken before the removal, because it must still lead to the same record afterwards. Reading
    // "empty7" later creates that player afresh, with 0 points instead of his former 8.
    const PlayerHandle real = projections.findHandle("123");

    projections.removePseudoPlayers();
    EXPECT_THAT(projections.projections(), testing::ElementsAre(&projections[real]));
    EXPECT_EQ(projections.getPlayerFantasyPoints("empty7", 5), 0);
    EXPECT_THAT(projections.getPseudoPlayers(), testing::ElementsAre("empty7"));
}

// The values run from 0 to 30 in steps of 2, and a top lies halfway to the next value, so the last
// is 29 and the first is 1. The season grid multiplies by 16 weeks, 13 regular and 3 playoff, and
// by 1 once week 17 is reached.
TEST_F(ProjectionsTest, ARowBringsItsTopsAndItsFullSeasonGrid) {
    BinValues values{};
    for (int bin = 0; bin < BINS; ++bin)
        values[bin] = 2 * bin;
    for (const auto& [week, weeks] : {std::pair{-3, 16}, {16, 16}, {17, 1}}) {
        league.setNflWeek(week);
        projections.setBinValues(2, values);
        EXPECT_EQ(projections.getTopBinValues(2).back(), 29);
        EXPECT_EQ(projections.getBinValues(2, true).back(), 30 * weeks);
        EXPECT_EQ(projections.getTopBinValues(2, true).front(), weeks);
    }
    EXPECT_THROW(projections.getBinValues(3), std::out_of_range);
}

// Each week is worth 10 * 0.5 = 5. Weeks 5 to 13 count once and 14 to 16 twice, giving 15 * 5 =
// 75; weeks 1 to 4 are past and left out. With points for the third year, the years are averaged
// by their factors 1, 1 and 2: 125 / 4 = 31.25.
TEST_F(ProjectionsTest, TheRankingValueCountsPlayoffWeeksTwiceAndIsFixedOnceRead) {
    league.setIsDynastyLeague(true);
    league.setDynastyNextYearFactor(1);
    league.setDynastyThirdYearFactor(2);
    for (const char* playerID : {"short", "long"}) {
        for (int week = 1; week <= NEXT_YEAR_WEEK; ++week) {
            projections.setPlayerFantasyPoints(playerID, week, 10);
            projections.setPlayerProbZero(playerID, week, 0.5);
        }
    }
    projections.setPlayerFantasyPoints("long", YEAR_PLUS_TWO_WEEK, 20);

    EXPECT_EQ(projections.getPlayerFantasyPointsForRanking("short"), (9 + 2 * 3) * 5);
    EXPECT_EQ(projections.getPlayerFantasyPointsForRanking("long"), (75 + 10 + 2 * 20) / 4.0);
    projections.setPlayerFantasyPoints("short", 6, 0);
    EXPECT_EQ(projections.getPlayerFantasyPointsForRanking("short"), 75);
}

TEST_F(ProjectionsTest, PointsOfTheCurrentWeekLockAPlayerUnlessItIsHisBye) {
    model.sportInfo.byePeriods = {{1, 4}};
    for (const auto& [playerID, team] : {std::pair{"bye", "ATL"}, {"bench", "GB"}, {"starter", "GB"}, {"past", "GB"}})
        league.setPlayer(playerID, {.nflTeam = team, .playerID = playerID});
    // Set before the points arrive, since points lock a player to the bench unless he is already a
    // locked starter. A score of 0 also counts as having played.
    projections.setIsLockedStarter("starter", true);

    projections.setActualFantasyPoints("past", 4, 0);
    for (const char* playerID : {"bye", "bench", "starter", "unknown"})
        projections.setActualFantasyPoints(playerID, 5, 0);

    for (const QString playerID : {"bye", "bench", "starter", "past"}) {
        const bool played = playerID == "bench" || playerID == "starter";
        EXPECT_EQ(projections.hasPlayed(playerID, 5), played);
        EXPECT_EQ(league.getPlayer(playerID)->isLocked, played);
        EXPECT_EQ(projections.isLockedBench(playerID), playerID == "bench");
    }
    // Points for a player the league does not know are still recorded, but no league player is
    // created for him.
    EXPECT_TRUE(projections.hasPlayed("unknown", 5));
    EXPECT_EQ(league.getPlayer("unknown"), nullptr);
}

} // namespace
} // namespace tessellor
