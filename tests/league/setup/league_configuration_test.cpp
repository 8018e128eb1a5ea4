/*
 * Covers the rules the league model applies while it is filled through its setters, from season
 * weeks and bounded counts to results, lineups, drafts and players. Many setters build on earlier
 * ones: waivers end with the season length set so far, and draft picks are dealt to the teams and
 * rounds already present. Projections and element status are shared instances outside the league;
 * lineups pass locks on to the first, and clear() resets the second.
 */
#include "league/results/projections.h"
#include "league/setup/element_status.h"
#include "support/league/league_test.h"

#include <cmath>

namespace tessellor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LeagueConfigurationTest : public LeagueTest {
protected:
    void addTeams(int count) {
        for (int index = 0; index < count; ++index)
            league.addTeam({.name = "Team" + QString::number(index)});
    }

    // The division ID marks a pseudo team. It holds an index like other teams but takes no part in
    // a draft.
    void addPseudoTeam() { league.addTeam({.name = "League Average", .divisionID = Team::PSEUDO_TEAM_DIVISION}); }

    void addPlayer(const QString& playerID) { league.setPlayer(playerID, {.playerID = playerID}); }

    // Gives the IDs in the iteration order of Players(); the expectations below count on that
    // being sorted by ID.
    QStringList playerIDs() const {
        QStringList ids;
        for (const auto& [playerID, player] : league.Players())
            ids.append(playerID);
        return ids;
    }
};

TEST_F(LeagueConfigurationTest, PlayoffWeeksFollowFromTheBracket) {
    league.setNumRegSeasonWeeks(11);
    league.setWeeksPerPlayoffMatchup(2);
    // Each pair holds playoff teams and the rounds they need, the base-two logarithm rounded up.
    // Five teams need three rounds, so the season ends in week 11 + 2 * 3 = 17. A count of 0 is
    // stored as 1 and adds no round.
    for (const auto& [teams, rounds] : {std::pair{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {8, 3}, {9, 4}}) {
        league.setNumPlayoffTeams(teams);
        EXPECT_EQ(league.numPlayoffTeams(), std::max(1, teams));
        EXPECT_EQ(league.lastWeek(), 11 + 2 * rounds) << teams << " teams";
    }

    league.setWeeksPerPlayoffMatchup(1);
    // A new matchup length does not recount the playoff weeks: nine teams still have 4 * 2 = 8.
    // Setting the team count again, even to the same 9, gives 4 * 1 = 4.
    EXPECT_EQ(league.numPlayoffWeeks(), 8);
    league.setNumPlayoffTeams(9);
    EXPECT_EQ(league.numPlayoffWeeks(), 4);
}

TEST_F(LeagueConfigurationTest, WeekListsFollowTheWeekAndTheLeagueType) {
    league.setNflWeek(-5);
    league.setNumRegSeasonWeeks(3);
    // A current week before the season counts as week 1.
    EXPECT_THAT(league.allFutureWeeks(), ElementsAre(1, 2, 3));

    league.setNflWeek(3);
    league.setIsDynastyLeague(true);
    EXPECT_EQ(league.leagueType(), LeagueType::DYNASTY);
    // A dynasty league also looks ahead to weeks 19 and 20, beyond its own last week.
    EXPECT_THAT(league.allFutureWeeks(), ElementsAre(3, 19, 20));

    league.setLeagueProvider(LeagueProvider::MY_FANTASY_LEAGUE);
    league.setDraftRounds(16);
    league.setDefaultKeeperRules();
    EXPECT_EQ(league.keeperRules(), (KeeperRules{true, 3, false, 3, 2, 10}));
    EXPECT_EQ(league.leagueType(), LeagueType::KEEPER);
    // A keeper league lists weeks 19 and 20 too, but not among the future ones. Switching keepers
    // off below does not bring the dynasty type back, so both weeks disappear.
    EXPECT_THAT(league.allWeeks(), ElementsAre(1, 2, 3, 19, 20));
    EXPECT_THAT(league.allFutureWeeks(), ElementsAre(3));

    league.setIsKeeperLeague(false);
    league.setNflWeek(4);
    EXPECT_THAT(league.allWeeks(), ElementsAre(1, 2, 3));
    // Week 4 lies past the last week, 3, which leaves an empty list.
    EXPECT_THAT(league.allFutureWeeks(), IsEmpty());
}

TEST_F(LeagueConfigurationTest, WaiversEndWithTheSeason) {
    league.setNumRegSeasonWeeks(14);
    league.setWaiverRules({.lastWeek = 16});
    // The last waiver week is cut from 16 to 14 at once and to 12 when the season shrinks.
    // Lengthening the season to 15 does not restore it.
    EXPECT_EQ(league.waiverRules().lastWeek, 14);
    league.setNumRegSeasonWeeks(12);
    league.setNumRegSeasonWeeks(15);
    EXPECT_EQ(league.waiverRules().lastWeek, 12);
}

TEST_F(LeagueConfigurationTest, AbsurdCountsAndIndexesSizeNothing) {
    // One value below the valid range and one far above it. Counts fall back to MAX_COUNT, while
    // an entry with such an index is ignored.
    for (const int absurd : {-1, std::numeric_limits<int>::max()}) {
        league.clear();
        league.setNumRegSeasonWeeks(absurd);
        league.setWeeksPerPlayoffMatchup(absurd);
        league.setNumPlayoffTeams(absurd);
        league.setRosterSize(absurd);
        league.setDraftRounds(absurd);
        EXPECT_THAT((std::vector{league.numRegSeasonWeeks(), league.weeksPerPlayoffMatchup(), league.numPlayoffTeams(),
                                 league.rosterSize(), league.draftRounds()}),
                    testing::Each(LeagueConfiguration::MAX_COUNT));

        // A list must not grow to fit the index: the maximum of int would exhaust memory, and -1
        // would turn into a huge size.
        league.setTeam(absurd, {});
        league.setDivisionName(absurd, "East");
        league.setPosition(absurd, {});
        // Here the slot index is valid and the position is not, so the slot would have no position
        // left and is not stored.
        league.setLineupRequirement(0, {absurd});
        league.setMatchup(1, absurd, {0, 1});
        league.setWeeklyResultFantasyPoints(absurd, 0, 1);
        league.setLineup(0, absurd, {});
        league.victoryPointRules().setPointsPerRank(absurd, 1);
        EXPECT_EQ(league.teams().size() + league.divisionNames().size() + league.positions().size() +
                      league.lineupRequirements().size() + league.getMatchups(1).size() +
                      league.weeklyResults().size() + league.getTeamLineup(0).size() +
                      league.victoryPointRules().pointsPerRank.size(),
                  0U);
    }
}

TEST_F(LeagueConfigurationTest, OnlyRealChangesMoveTheMarker) {
    addTeams(1);
    league.setNflWeek(3);
    league.setPlayerOnTeam(0, {.playerID = "7", .draftPick = 4});
    EXPECT_EQ(league.changed(), "setPlayerOnTeam");

    // The marker holds the name of the last setter that changed something and reads "false" after
    // a reset. Neither repeated call below may move it.
    league.resetChanged();
    league.setNflWeek(3);
    // Leaving out the draft pick does not erase it: the entry is merged with the stored one, pick
    // 4 stays, and so nothing has changed.
    league.setPlayerOnTeam(0, {.playerID = "7"});
    EXPECT_EQ(league.changed(), "false");
    EXPECT_THAT(league.getTeamRoster(0), ElementsAre(PlayerOnTeam{.playerID = "7", .draftPick = 4}));
}

TEST_F(LeagueConfigurationTest, ResultsAreTrimmedToTheScheduleAndReadZeroWhenMissing) {
    league.setMatchup(3, 0, {2, 5});
    // Storing at index 4 leaves gaps at 1 to 3, which read as no matchup. Team 5 now plays twice
    // in week 3, which decides how many outcomes it may keep.
    league.setMatchup(3, 4, {5, 7});
    EXPECT_THAT(league.getTeamMatchups(3, 5), ElementsAre(2, 7));
    EXPECT_FALSE(league.getMatchup(3, 1));
    EXPECT_FALSE(league.hasMatchups());

    // Team 2 has one matchup in week 3, so its second outcome is dropped.
    league.setWeeklyResult(3, 2, {.fantasyPoints = 90, .winLoss = {1, 0}});
    EXPECT_THAT(league.getWeeklyResult(3, 2).winLoss, ElementsAre(1));

    // The second outcome is set before the first and must survive it: a tie of 0.5 and a win of 1
    // make 1.5.
    league.setWeeklyResultWinLossByIndex(3, 5, 1, WeeklyResults::TIE);
    league.setWeeklyResultWinLoss(3, 5, WeeklyResults::WIN);
    EXPECT_EQ(league.getWeeklyResult(3, 5).wins(), 1.5);
    EXPECT_TRUE(std::isnan(league.getWeeklyResult(3, 5).fantasyPoints));

    // A missing result reads as 0 points, unlike an existing one without points, which reads as
    // NaN; hasWeeklyResult() tells them apart.
    EXPECT_EQ(league.getWeeklyResult(3, 1).fantasyPoints, 0);
    EXPECT_FALSE(league.hasWeeklyResult(3, 1));
}

TEST_F(LeagueConfigurationTest, PlayersWhoHavePlayedAreLockedWhereTheyStand) {
    Projections& projections = Projections::instance();
    addTeams(1);
    league.setNflWeek(2);
    league.setLineupRequirement(0, {0});
    league.setLineupRequirement(1, {1});
    // Points for the current week mean that the player has played. They are recorded before the
    // lineup, so setLineup() locks this player at once, while the starter has none yet.
    projections.setActualFantasyPoints("benched", 2, 8);
    league.setLineup(0, 0, {.playerID = "starter", .isStarter = true});
    // Only slots 0 and 1 exist, so index 2 is a bench place.
    league.setLineup(0, 2, {.playerID = "benched"});
    EXPECT_TRUE(league.getLineupPlayer(0, "benched")->isLocked);
    EXPECT_TRUE(projections.isLockedBench("benched"));
    EXPECT_FALSE(projections.isLockedStarter("starter"));

    projections.setActualFantasyPoints("starter", 2, 21);
    // The starter's points arrived after the lineup was set; the transfer applies the lock and
    // passes it on to the projections.
    league.transferLineupsToProjections();
    EXPECT_TRUE(league.getLineup(0, 0).isLocked);
    EXPECT_TRUE(projections.isLockedStarter("starter"));
    EXPECT_FALSE(projections.isLockedBench("starter"));
    EXPECT_THAT(league.getStarterSlots(0), ElementsAre("starter", ""));
}

TEST_F(LeagueConfigurationTest, TeamsKeepTheirIDsWhenOneIsRemoved) {
    addTeams(4);
    league.removeTeam(1);
    league.addTeam({.name = "New", .waiverBiddingBucks = 5});
    // The IDs were 0 to 3. Removing index 1 moves team 2 there without renaming it, and the new
    // team gets ID 4 rather than the free 1.
    EXPECT_EQ(league.getTeam(1)->teamID, 2);
    // The bidding budgets are set when a team is added, so the 5 passed in is replaced by 100.
    EXPECT_EQ(*league.getTeam(3),
              (Team{.teamID = 4, .name = "New", .waiverBiddingBucks = 100, .auctionBiddingBucks = 1000}));
}

TEST_F(LeagueConfigurationTest, TeamNamesMatchExactlyOrWithOneRelaxation) {
    league.addTeam({.name = "Team1"});
    EXPECT_TRUE(league.getTeamByName("Team 1"));
    EXPECT_TRUE(league.getTeamByName("team1"));
    // Either the spaces or the case may differ, not both at once.
    EXPECT_FALSE(league.getTeamByName("team 1"));
    league.addTeam({.name = "team1"});
    // An exact match comes before a relaxed one, although Team1 stands first in the list.
    EXPECT_EQ(league.getTeamByName("team1"), league.getTeam(1));
}

TEST_F(LeagueConfigurationTest, ConferencesWithTheirOwnPoolDraftAlone) {
    addTeams(4);
    addPseudoTeam();
    EXPECT_THAT(league.teamsInDraft(), ElementsAre(0, 1, 2, 3));

    league.getTeam(1)->conferenceID = league.getTeam(3)->conferenceID = "West";
    league.setMultiRostersPerPlayer(true);
    // The own team selects the conference: 3 belongs to West, as does 1. Without separate player
    // pools all four real teams would draft together.
    league.setMyTeamID(3);
    EXPECT_THAT(league.teamsInDraft(), ElementsAre(1, 3));
}

TEST_F(LeagueConfigurationTest, PicksAreDealtByDraftType) {
    addTeams(4);
    addPseudoTeam();
    league.setDraftRounds(4);
    // Lists the picks of team 2, which chooses first among four teams. The serpentine turns each
    // round, giving 1, 8, 9, 16. Third round reversal runs round 3 in the direction of round 2, so
    // the last two become 12 and 13.
    for (const auto& [type, picks] : {std::pair{DraftType::SERPENTINE, std::vector{1, 8, 9, 16}},
                                      {DraftType::AUCTION, {1, 8, 9, 16}},
                                      {DraftType::ROUNDROBIN, {1, 5, 9, 13}},
                                      {DraftType::THIRDROUNDREVERSAL, {1, 8, 12, 13}}}) {
        league.setDraftType(type);
        // The pseudo team 4 stands in the middle of the order but uses up no pick; teams 3 and 1
        // move up.
        league.setInitDraftOrder({2, 0, 4, 3, 1});
        EXPECT_EQ(league.getTeam(2)->draftPicks, picks) << type.toStdString();
        EXPECT_THAT(league.getTeam(4)->draftPicks, IsEmpty());
        EXPECT_THAT(league.getFirstRoundDraftOrder(), ElementsAre(2, 0, 3, 1));
    }

    league.getTeam(0)->draftPicks.clear();
    league.getTeam(2)->replaceDraftPick(1, 14);
    EXPECT_THAT(league.getTeam(2)->draftPicks, ElementsAre(8, 12, 13, 14));
    // The order follows the lowest pick each team holds: 3 for team 3, 4 for team 1 and 8 for team
    // 2 after its trade. Team 0 has no picks left and comes last.
    EXPECT_THAT(league.getFirstRoundDraftOrder(), ElementsAre(3, 1, 2, 0));
}

TEST_F(LeagueConfigurationTest, ARosterEntryCanBeRemovedByItsOwnID) {
    league.addTeam({.roster = {{"a"}, {"b"}, {"c"}, {"a"}, {"b"}}});
    // The ID is taken from an entry that is itself removed. If it refers into the roster, erasing
    // would change it midway, and entries of "b" could go too.
    league.removePlayerFromTeam(0, league.getTeamRoster(0).front().playerID);
    EXPECT_EQ(league.getTeamRoster(0), (std::vector<PlayerOnTeam>{{"b"}, {"c"}, {"b"}}));
}

TEST_F(LeagueConfigurationTest, StandInsAreKnownByTheirIDs) {
    for (const char* playerID : {"3p0p", "3p1p7", "empty5", "123", "3p0p_oos_East", "12"})
        addPlayer(playerID);
    league.uniquifyPlayerId(league.getPlayer("12")->playerID);
    EXPECT_EQ(league.getPlayer("uniquified12")->playerID, "uniquified12");
    // The three are 3p0p, 3p1p7 and empty5; an ID with the suffix _oos_East is not counted.
    EXPECT_EQ(league.getPseudoPlayers().size(), 3U);

    league.clearAddedPlayers();
    // Only 3p0p and 3p1p7 go here; empty5 stays until removePseudoPlayers().
    EXPECT_THAT(playerIDs(), ElementsAre("123", "3p0p_oos_East", "empty5", "uniquified12"));
    league.removePseudoPlayers();
    EXPECT_THAT(playerIDs(), ElementsAre("123", "3p0p_oos_East", "uniquified12"));
    EXPECT_FALSE(league.getPlayer("empty5"));
    EXPECT_FALSE(league.getPlayer("12"));
    EXPECT_EQ(basePlayerID("123_inst_2_oos_East"), "123");
}

TEST_F(LeagueConfigurationTest, PlayersAreFoundWhateverTheCase) {
    league.addPosition({"QB", PositionType::OFFENSIVE_PLAYER});
    league.setPlayer("9", {.name = "Ty Cole", .nflTeam = "NE"});
    EXPECT_EQ(league.searchPlayer("ty cole", "qb", "ne"), "9");
    EXPECT_FALSE(league.searchPlayer("Ty Cole", "RB", "NE"));
}

TEST_F(LeagueConfigurationTest, ClearLeavesNothingOfThePreviousLeague) {
    league.clear();
    league.setDefaultData();
    const QString fresh = league.Export();

    league.clear();
    league.setTestData();
    league.setIsDynastyLeague(true);
    league.turnPositionOff(4);
    league.setMaxRosterLimit(0, "2");
    league.setLineup(0, 0, {.playerID = "1000", .isLocked = true});
    LC_Status::instance().setStatus(LC_OBJECT_INDEXES::POSITIONS, LC_Status::SAVED);
    utility.manualDraft = true;
    // Forgets the calls made while filling the league, so the list below holds only those of
    // clear().
    utility.forget();
    // The hook writes to the same list as the utility, which makes the order visible: listeners
    // run before the utility is cleared.
    const Subscription hook = league.clearing.connect([this] { utility.calls.append("stores"); });

    league.clear();
    EXPECT_THAT(utility.calls, ElementsAre("stores", "clear"));
    EXPECT_FALSE(utility.manualDraft);
    EXPECT_FALSE(LC_Status::instance().isDefaultSettingsChanged());
    EXPECT_THAT(league.getTeamLineup(0), IsEmpty());
    EXPECT_THAT(league.tradeOffers(), IsEmpty());
    league.setDefaultData();
    // Comparing whole exports also catches a leftover in a field that no expectation above names.
    EXPECT_EQ(league.Export(), fresh);
}

} // namespace
} // namespace tessellor
