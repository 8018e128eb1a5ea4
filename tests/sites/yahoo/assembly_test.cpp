/*
 * Assembles a league from Yahoo answers that are written out in memory, without any request. A
 * test changes the answers, settings or players, calls assemble() and then reads the fixture's
 * league or the returned draft board. The LoadedLeague stays alive after the call, so that tests
 * can hand it a later player list or newer draft results.
 */
#include "sites/yahoo/loaded_league.h"
#include "support/league/league_test.h"
#include "support/sites/league_summary.h"

namespace tessellor::yahoo {
namespace {

using testing::ElementsAre;

constexpr auto LEAGUE_KEY = "390.l.1";

QString key(int team) {
    return teamKey(LEAGUE_KEY, team);
}

/// Two teams with a quarterback and a bench place each, and nothing else until a test adds it.
class YahooAssembly : public LeagueTest {
protected:
    // May be called repeatedly in a test: the league is emptied and a new LoadedLeague replaces
    // the old one, but changes to the answers carry over.
    SiteDraftBoard assemble(bool isMockDraft = false) {
        league.clear();
        return loaded.emplace(league, isMockDraft).assemble(answers, players);
    }

    // The word "none" means that the league has no such player, not that the player lacks a
    // position.
    QString positionOf(const QString& playerID) const {
        const Player* player = league.getPlayer(playerID);
        return player ? league.getPositionName(player->positionID) : "none";
    }

    LeagueAnswers answers{.selectedLeague = {.league_key = LEAGUE_KEY, .name = "North", .scoring_type = "head"},
                          .teamPlayers = {{key(1), "Bears"}, {key(2), "Lions"}},
                          .LeagueSettingsArray = {{.roster_positions = {{"QB", 1}, {"BN", 1}}}}};
    // Refers to the first element of the array in answers, so it must be declared after answers,
    // and the array must not be replaced or grow while a test uses it.
    LeagueSettings& settings = answers.LeagueSettingsArray.front();
    PlayerList players;
    std::optional<LoadedLeague> loaded;
};

TEST_F(YahooAssembly, RosterPlacesBecomePositionsAndSlots) {
    settings.roster_positions = {{"QB", 1}, {"WR", 2},  {"RB", 2}, {"TE", 1}, {"W/R/T", 1},
                                 {"K", 1},  {"DEF", 1}, {"BN", 6}, {"IR", 1}};
    assemble();
    EXPECT_THAT(positionNames(), ElementsAre("QB", "WR", "RB", "TE", "K", "DEF"));
    // Positions are numbered in the order of the places, QB 0 to DEF 5, so W/R/T becomes the slot
    // {1, 2, 3}. The bench and IR give no slot but do count for the roster: 9 starters + 6 + 1 =
    // 16.
    EXPECT_EQ(league.lineupRequirements(),
              (std::vector<LineupSlot>{{0}, {1}, {1}, {2}, {2}, {3}, {1, 2, 3}, {4}, {5}}));
    EXPECT_EQ(league.rosterSize(), 16);
    EXPECT_EQ(league.draftRounds(), 16);
    EXPECT_EQ(league.getBaseProviderPosId(5), StandardPosition::DEF_ST);
}

TEST_F(YahooAssembly, AnyDefenderMeansThePositionsThatTheLeagueTellsApart) {
    const struct {
        std::vector<RosterPosition> places;
        QStringList positions;
        // On its own, D stands for five separate positions. Beside DL and DB it adds just LB,
        // which those two do not cover. Likewise DL beside DE adds DT and accepts both. The
        // unknown place XX is dropped.
        std::vector<LineupSlot> lineup;
    } cases[] = {
        {{{"D", 1}}, {"DE", "DT", "LB", "CB", "S"}, {{0, 1, 2, 3, 4}}},
        {{{"DL", 1}, {"DB", 1}, {"D", 1}}, {"DL", "DB", "LB"}, {{0}, {1}, {0, 1, 2}}},
        {{{"DE", 1}, {"DL", 1}, {"XX", 1}}, {"DE", "DT"}, {{0}, {0, 1}}},
    };
    for (const auto& each : cases) {
        settings.roster_positions = each.places;
        assemble();
        EXPECT_EQ(positionNames(), each.positions);
        EXPECT_EQ(league.lineupRequirements(), each.lineup);
    }
}

TEST_F(YahooAssembly, ImpossiblePlayoffsAreCutDown) {
    assemble();
    EXPECT_EQ(std::pair(league.numRegSeasonWeeks(), league.numPlayoffTeams()), std::pair(17, 1));

    settings.uses_playoff = true;
    settings.playoff_start_week = 15;
    settings.num_playoff_teams = 6;
    assemble();
    // Six playoff teams are cut to the two that the league has. The regular season then lasts
    // until week 16, although the playoffs were set to start in week 15.
    EXPECT_EQ(std::pair(league.numRegSeasonWeeks(), league.numPlayoffTeams()), std::pair(16, 2));
    EXPECT_EQ(league.regSeasonWinCriteria(), RegSeasonWinCriteria::FANTASY_POINTS);
}

TEST_F(YahooAssembly, PlayersFindTheLeaguesPositions) {
    settings.roster_positions = {{"DT", 1}, {"DB", 1}, {"DEF", 1}};
    settings.stat_categories = {{"1", "Sack", "DP"}};
    settings.stat_modifiers = {{"1", 4}};
    answers.teamPlayers[0].players = {{"28231", "LB", "NE"}, {"100012", "DEF", "KC"}, {"100099", "DEF", "???"}};
    players = {{"1", "Nose", "NT", "NE"},        {"2", "End", "DE", "NE"},          {"3", "Both", "S,CB", "NE"},
               {"28231", "Edge", "DE,LB", "NE"}, {"100012", "Chiefs", "DEF", "KC"}, {"100099", "New", "DEF", "???"}};
    assemble();
    // NT counts as DT, and S,CB finds the combined DB. The league has no place for a DE, so that
    // player is left out. The defence 100012 is stored as 12, while 100099, whose team is unknown,
    // keeps its ID.
    EXPECT_THAT((std::array{positionOf("1"), positionOf("2"), positionOf("3"), positionOf("12"), positionOf("100099")}),
                ElementsAre("DT", "none", "DB", "DEF", "DEF"));
    EXPECT_EQ(league.getTeamRoster(0).at(1).playerID, "12");

    // A later list knows the rosters, and leaves known players alone.
    players[0].name = "Renamed";
    loaded->savePlayers(players);
    EXPECT_EQ(league.getPlayer("1")->name, "Nose");
    // LB is not among the roster places; it is in the league because a rostered player has it. The
    // modifier of 4 for sacks has to reach this position too.
    EXPECT_EQ(positionOf("28231"), "LB");
    EXPECT_EQ(league.getScoringRulePoints(ScoringRule::DEFENSIVE_PLAYER, league.getPositionID("LB"))->at(3), 4);
}

TEST_F(YahooAssembly, DefencesOfTheTeamsThatMovedAreTheirTeams) {
    settings.roster_positions = {{"DEF", 1}, {"BN", 2}};
    answers.teamPlayers[0].players = {{"100013", "DEF", "LV"}, {"100024", "DEF", "LAC"}, {"100014", "DEF", "LAR"}};
    players = {
        {"100013", "Raiders", "DEF", "LV"}, {"100024", "Chargers", "DEF", "LAC"}, {"100014", "Rams", "DEF", "LAR"}};
    assemble();
    QStringList ids;
    for (const PlayerOnTeam& entry : league.getTeamRoster(0))
        ids.append(entry.playerID);
    EXPECT_EQ(ids, QStringList({"13", "24", "14"}));
}

TEST_F(YahooAssembly, OnlyPlayedGamesBetweenKnownTeamsLeaveResults) {
    // These entries replace the names given in teamPlayers and add a third team. Two teams now
    // share a name, so only their keys tell them apart.
    answers.TeamRosterArray = {{key(1), "Twins", {}, false, {{"7", "QB", "NE", "QB"}, {"8", "QB", "NE", "ir"}}},
                               {key(2), "Twins"},
                               {key(3), "Loner"}};
    // Each row has the week, the winner's key, a tie flag and the two sides. Week 2 finds "Loner"
    // by its name, as it has no key. Week 3 has neither winner nor tie, so its matchup is kept
    // without a result. Weeks 4 and 5 are dropped whole, for an unknown key and for a bye that
    // carries a valid key. Week -1 must not upset the rest.
    answers.LeagueScoreboardArray = {
        {1, key(2), false, {{key(1), "Twins", 80}, {key(2), "Twins", 90.5}}},
        {2, "", true, {{"", "Loner", 98.5}, {key(2), "Twins", 98.5}}},
        {3, "", false, {{key(1), "Twins"}, {key(2), "Twins"}}},
        {4, key(1), false, {{key(1), "Twins", 5}, {key(9), "Twins"}}},
        {5, key(1), false, {{key(1), "Twins", 5}, {key(2), "Playoff   Bye"}}},
        {-1, key(1), false, {{key(1), "Twins", 5}, {key(2), "Twins"}}},
    };
    assemble();

    // The side listed second becomes the home team.
    EXPECT_THAT(league.getMatchups(1), ElementsAre(Matchup{.homeTeam = 1, .awayTeam = 0}));
    EXPECT_THAT(league.getWeeklyResult(1, 0).winLoss, ElementsAre(WeeklyResults::LOSS));
    EXPECT_EQ(league.getWeeklyResult(1, 1).fantasyPoints, 90.5);
    EXPECT_THAT(league.getWeeklyResult(2, 2).winLoss, ElementsAre(WeeklyResults::TIE));
    EXPECT_EQ(league.getMatchups(3).size(), 1U);
    for (const int week : {3, 4, 5})
        EXPECT_FALSE(league.hasWeeklyResult(week, 0)) << week;
    EXPECT_TRUE(league.getMatchups(4).empty() && league.getMatchups(5).empty());
    EXPECT_TRUE(league.getLineup(0, 0).isStarter);
    // The lineup place is "ir" in lower case and must still count as not starting.
    EXPECT_FALSE(league.getLineup(0, 1).isStarter);
}

TEST_F(YahooAssembly, TheDraftDecidesTheLeaguesState) {
    EXPECT_TRUE(assemble().empty());
    EXPECT_EQ(league.rosterState(), RosterState::PREVIOUS);
    // Without draft results the order turns back each round: two teams and two rounds give team 0
    // picks 1 and 4.
    EXPECT_THAT(league.getTeam(0)->draftPicks, ElementsAre(1, 4));

    settings.roster_positions = {{"DEF", 1}, {"BN", 2}};
    players = {{"100017", "Patriots", "DEF", "NE"}};
    answers.teamPlayers[0].players = {{"7", "QB", "NE"}};
    // The position in this array is the pick number. The player 0000 marks a pick not yet made, so
    // the board has a team but no player for pick 4, and the league is still in its draft. Four
    // picks for two teams make two rounds.
    answers.DraftResultArray = {
        {key(2), "390.p.7"}, {key(1), "390.p.100017"}, {key(1), "390.p.9"}, {key(2), "390.p.0000"}};
    const SiteDraftBoard board = assemble();
    // The first pick has since been traded to team 0.
    EXPECT_EQ(board, (SiteDraftBoard{{1, {0, PlayerOnTeam{.playerID = "7", .draftPick = 1}}},
                                     {2, {0, PlayerOnTeam{.playerID = "17", .draftPick = 2}}},
                                     {3, {0, PlayerOnTeam{.playerID = "9", .draftPick = 3}}},
                                     {4, {1}}}));
    EXPECT_EQ(league.rosterState(), RosterState::DRAFT);
    EXPECT_EQ(league.draftRounds(), 2);
    EXPECT_TRUE(league.isDynastyLeague());
    // Team 1 keeps picks 1 and 4, which were made under its key, although the player from pick 1
    // is now on team 0.
    EXPECT_THAT(league.getTeam(1)->draftPicks, ElementsAre(1, 4));
    EXPECT_EQ(league.getTeamRoster(0).at(0).draftPick, 1);

    answers.DraftResultArray[3] = {key(5), "390.p.10"};
    // Key 5 belongs to no team here. Reading the board alone marks such a pick and leaves the
    // league's state as it was, whereas a full assembly throws.
    EXPECT_EQ(loaded->readDraftBoard(answers.DraftResultArray).at(4).teamID, SitePick::UNKNOWN_TEAM);
    EXPECT_EQ(league.rosterState(), RosterState::DRAFT);
    EXPECT_THROW(assemble(), AssemblyError);
}

TEST_F(YahooAssembly, AMockRoomIsFilledUpInSeatingOrder) {
    settings.max_teams = 10;
    answers.teamPlayers = {{key(9), "Nine"}, {key(2), "Two"}};
    answers.MyTeam = answers.teamPlayers[0];
    assemble(true);
    ASSERT_EQ(league.numOfTeams(), 10);
    // The number in the key decides the seat, not the order of the list: key 2 sits at index 1 and
    // the user's key 9 at index 8. Empty seats are named after their number, so index 9 is "Team
    // 10".
    EXPECT_EQ(league.getTeam(1)->name, "Two");
    EXPECT_EQ(league.getTeam(9)->name, "Team 10");
    EXPECT_EQ(league.myTeamID(), 8);
    EXPECT_EQ(league.getMaxRosterLimit(0), "3");
}

} // namespace
} // namespace tessellor::yahoo
