/*
 * Loads built-in league setups into the fixture's league and compares the outcome with literal
 * values: schedule, dates, scoring lists, base positions and slots. The helpers look positions up
 * by name, so an expectation does not depend on position IDs. Loading writes into the one league
 * object that a test holds, so the league is cleared before each daily contest that has to load.
 * Where a setup is judged as a whole, the number of its first fault is compared, with 0 for none.
 */
#include "league/calendar/dates.h"
#include "league/setup/validation.h"
#include "support/league/league_test.h"

namespace tessellor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PresetsTest : public LeagueTest {
protected:
    std::vector<double> points(int group, const QString& position) const {
        // A position without a list for the group yields an empty vector, which differs from a
        // list of zeros.
        const std::vector<double>* list = league.getScoringRulePoints(group, league.getPositionID(position));
        return list ? *list : std::vector<double>();
    }

    int baseOf(const QString& position) const { return league.getBaseProviderPosId(league.getPositionID(position)); }

    // Without a fault, a default SetupFault supplies the code.
    int faultCode() { return findFirstFault(league).value_or(SetupFault{}).code; }
};

TEST_F(PresetsTest, TheDefaultLeagueIsReadyToDraft) {
    // Set before loading to show that the defaults leave the current week alone.
    league.setNflWeek(3);
    league.setDefaultData();
    EXPECT_EQ(league.changed(), "setDefaultData");
    EXPECT_EQ(league.nflWeek(), 3);
    EXPECT_EQ(league.lastWeek(), 17);
    EXPECT_THAT(league.usedPositionIDs(), ElementsAre(3, 5, 7, 9, 13, 14));
    EXPECT_EQ(league.getTeam(11)->divisionID, 2);
    EXPECT_EQ(league.getTeam(11)->draftPicks.back(), 205);
    EXPECT_EQ(league.waiverRules().lastWeek, 16);
    EXPECT_FALSE(league.waiverRules().getDate(0));
    EXPECT_EQ(league.waiverRules().getDate(16), Dates::isoToDate("2012-12-13T05:00Z").toMSecsSinceEpoch());

    // Six games have twelve places, so one game per team means that none of the twelve is left out
    // or plays twice.
    for (int week = 1; week <= 14; ++week) {
        EXPECT_EQ(league.getNumOfMatchups(week), 6);
        for (int teamID = 0; teamID < 12; ++teamID)
            EXPECT_EQ(league.getTeamMatchups(week, teamID).size(), 1U) << "week " << week;
    }

    league.setRosterState(RosterState::DRAFT);
    EXPECT_TRUE(league.check(LeagueConfiguration::AS_ERROR));
    EXPECT_THAT(utility.messageIDs, IsEmpty());
}

TEST_F(PresetsTest, TheDefaultScoringLandsOnTheRightItems) {
    league.setDefaultData();
    EXPECT_THAT(points(ScoringRule::PASSING, "QB"), ElementsAre(0, 0, 0.05, 0, 0, 0, 2, 3, 3, 3, 0, -1, 0, -1));
    EXPECT_THAT(points(ScoringRule::RECEIVING, "TE"), ElementsAre(1, 0, 0.1, 0, 0, 0, 2, 6, 6, 6, 0, -1));
    EXPECT_THAT(points(ScoringRule::KICKING, "TMP"), ElementsAre(0, 0, 3, 4, 5, 0, 0, 0, 1, 0));
    // Ten zeros, as many values as the other kicking list has: the list exists although it awards
    // nothing.
    EXPECT_EQ(points(ScoringRule::KICKING, "P"), std::vector<double>(10));
    EXPECT_THAT(points(ScoringRule::TEAM_DEFENSE, "DEF-ST"),
                ElementsAre(0, 1, 1, 6, 0, 1, 6, 0, 0, 6, 0, 6, 0, 6, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 7,
                            5, 3, 1, 0, 0, 0, 0));
}

TEST_F(PresetsTest, HandMadePositionsPlayLikeTheirStandardPosition) {
    league.setDefaultData();
    std::vector<int> bases;
    for (const Position& position : league.positions())
        bases.push_back(baseOf(position.name));
    EXPECT_THAT(bases,
                ElementsAre(13, 12, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 11, 10, 7, 7, 8, 8, 9, 9, 7, 7, 9, 9));
}

TEST_F(PresetsTest, TheContestLeagueHasNoSchedule) {
    EXPECT_EQ(league.setDaraExpertsContest(), "DARA Experts' Draft Contest: Team10");
    EXPECT_EQ(league.lastWeek(), 16);
    EXPECT_THAT(league.matchups(), IsEmpty());
    EXPECT_EQ(league.getWeeklyResult(16, 11).fantasyPoints, 100);
    EXPECT_EQ(points(ScoringRule::RECEIVING, "RB").front(), 0.5);
    EXPECT_EQ(baseOf("K"), StandardPosition::K);
    EXPECT_EQ(faultCode(), 0);
}

TEST_F(PresetsTest, TheTestLeagueIsCompleteButForItsOldScoringLayout) {
    league.setTestData();
    EXPECT_EQ(league.lastWeek(), 16);
    EXPECT_EQ(league.Players().size(), 1399);
    EXPECT_EQ(league.getTeamMatchups(8, 5).size(), 3U);
    EXPECT_EQ(league.tradeOffers().size(), 4U);

    QStringList rostered;
    int keepers = 0;
    for (const Team& team : league.teams()) {
        for (const PlayerOnTeam& entry : team.roster) {
            // Counts a player once however many teams hold him, and only if the dictionary knows
            // his ID. Keepers are counted per roster entry instead.
            if (league.getPlayer(entry.playerID) && !rostered.contains(entry.playerID))
                rostered.append(entry.playerID);
            keepers += entry.isKeeper ? 1 : 0;
        }
    }
    EXPECT_EQ(rostered.size(), 360);
    EXPECT_EQ(keepers, 14);
    EXPECT_EQ(faultCode(), 86);
}

TEST_F(PresetsTest, DailyContestsLoadBySiteAndSport) {
    league.setDraftKingsData("NFL");
    // Neither this call nor the one before may add a position.
    league.setFanDuelData("Curling");
    EXPECT_THAT(league.positions(), IsEmpty());

    // The first element names its type because the braced pairs after it cannot supply one.
    for (const auto& [sport, firstPosition] : {std::pair{"NHL", "LW"}, {"NBA", "PG"}, {"MLB", "P"}, {"NFL", "QB"}}) {
        league.clear();
        league.setFanDuelData(sport);
        EXPECT_EQ(league.getPositionName(0), firstPosition);
        EXPECT_EQ(league.numOfLineupSlots(), 9);
        EXPECT_EQ(league.rosterSize(), 9);
    }
    // Football comes last in the loop, so its scoring is still loaded here.
    EXPECT_THAT(points(ScoringRule::TEAM_DEFENSE, "D"),
                ElementsAre(0, 1, 2, 0, 6, 2, 0, 0, 0, 0, 0, 6, 0, 6, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 7,
                            4, 1, 0.5, 0, -1, -4, -4));

    league.clear();
    league.setDraftKingsData("MLB");
    EXPECT_EQ(league.leagueProvider(), "DraftKings");
    EXPECT_EQ(league.getPositionDepth(0), 2);
    // Baseball points are found under the group COACH.
    EXPECT_EQ(points(ScoringRule::COACH, "OF").back(), 2.25);
}

} // namespace
} // namespace tessellor
