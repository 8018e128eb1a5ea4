/*
 * Applies small changes to one valid league, runs the league's check on it and compares the
 * messages that the fixture's utility object has collected. Most of the work is in a table whose
 * rows pair the expected report with a change; a single loop reloads the league for each row,
 * applies the change and checks. An empty report marks a change that must remain legal, often
 * right beside the value that is not. The tests after the loop cover what a row cannot express:
 * the list of legal phases, the severity asked for, attachments, and a check that changes the
 * league itself.
 */
#include "league/setup/element_status.h"
#include "support/league/league_test.h"

#include <functional>

namespace tessellor {
namespace {

using testing::IsEmpty;
using League = LeagueConfiguration;

// The quarterback's position ID in the default data; LC-098 reports it back by the name QB.
constexpr int QB = 3;

class ValidationTest : public LeagueTest {
protected:
    // Tests that never call load() themselves start from the valid league too.
    ValidationTest() { load(); }

    /// The default league with victory points, under which every test applies.
    void load() {
        // Loading alone is not relied on to remove what the preceding case added, such as players
        // or teams.
        league.clear();
        league.setDefaultData();
        league.setRosterState(RosterState::DRAFT);
        league.setRegSeasonWinCriteria(RegSeasonWinCriteria::VICTORY_POINTS);
        // Comes last, so that reports() holds just what the next check says and nothing from the
        // preceding case or from loading.
        utility.forget();
    }

    /// "LC-098 19 / QB|18": the message's ID, its description's values and its advice's.
    std::string reports() const {
        // One line for each error, so a second, unexpected error also makes the comparison fail.
        // Warnings are left out.
        QStringList lines;
        for (const auto& error : utility.errors) {
            // The advice is added after trimming. A message without values would otherwise end in
            // a space: "LC-001 " becomes "LC-001", while "LC-032 2|1" still gets its " /
            // FantasyPoints".
            const QString advice = error.params2.isEmpty() ? QString() : " / " + error.params2.join('|');
            lines.append((error.id + ' ' + error.params.join('|')).trimmed() + advice);
        }
        return lines.join('\n').toStdString();
    }
};

// Adds a team outside the real divisions, which the cases on points per rank need before they
// change a rank.
void addPseudoTeam(League& league) {
    league.addTeam({.name = "League Average", .divisionID = Team::PSEUDO_TEAM_DIVISION});
}

// Passes its numbers on in the order of the rules: keepers, earliest round, penalty, round UFA.
// The cases circle round the limits of an 18-round draft: earliest round 10 with penalty 8 is
// legal, but with penalty 9 it is reported as "10|9".
void keep(League& league, int keepers, int earliestRound, int penalty, int roundUFA) {
    league.setKeeperRules({true, keepers, false, earliestRound, penalty, roundUFA});
}

// Leaves week 1 as the only week with games, decided by wins, so that a report about uneven games
// can be worked out from the few games given.
void scheduleOnly(League& league, WeekMatchups games) {
    league.setRegSeasonWinCriteria(RegSeasonWinCriteria::WINS);
    // Has to come before the new games are set, or it would remove them as well.
    league.removeAllMatchups();
    league.setMatchups(1, std::move(games));
}

// Fills in team 1 as the offering team, so a case states only what changes hands. The cases about
// the team ID itself set the offer directly.
void offer(League& league, TradeOffer trade) {
    trade.teamIDOffering = 1;
    league.setTradeOffer(0, std::move(trade));
}

// Gives each used position the same limit. The default league uses six positions and has 18 roster
// places: a limit of 2 allows 6 * 2 = 12 players and is reported as "12|18", while 3 allows
// exactly 18 and passes.
void limitEveryPosition(League& league, const QString& limit) {
    for (const int positionID : league.usedPositionIDs())
        league.setMaxRosterLimit(positionID, limit);
}

// The report is in the format of reports(), and the change works in place on a freshly loaded
// league.
struct Case {
    const char* report;
    std::function<void(League&)> change;
};

// clang-format off
const std::vector<Case> CASES{
    {"", [](League&) {}},
    {"LC-001", [](League& l) { l.clear(); }},
    {R"(LC-002 X|"Manual" , "MyFantasyLeague" , "CBS" , "RealTime Fantasy Sports" , "ESPN" , "Yahoo" , "FanDuel" , )"
     R"("DraftKings")", [](League& l) { l.setLeagueProvider("X"); }},
    {"", [](League& l) { l.setNflWeek(-12); }},
    {"LC-004 -13", [](League& l) { l.setNflWeek(-13); }},
    {"LC-004 18", [](League& l) { l.setNflWeek(18); }},
    {"LC-005", [](League& l) { l.setNumRegSeasonWeeks(0); }},
    {"LC-006 300", [](League& l) { l.setNumRegSeasonWeeks(-1); }},
    {"LC-007", [](League& l) { l.setRegSeasonWinCriteria({}); }},
    {R"(LC-008 X|"Wins" ,"FantasyPoints" ,"VictoryPoints")", [](League& l) { l.setRegSeasonWinCriteria("X"); }},
    {"LC-009 300|9|14", [](League& l) { l.setNumPlayoffTeams(-1); }},
    {"LC-010 6|6|3", [](League& l) { l.setWeeksPerPlayoffMatchup(2); }},
    {"LC-031 15|Team 2", [](League& l) { l.setMatchups(15, {Matchup{0, 1}, Matchup{1, 2}}); }},
    {"LC-012 -43200001", [](League& l) { l.setLeagueGmtOffset(-43'200'001); }},
    {"LC-013 86400001", [](League& l) { l.setUserGmtOffset(86'400'001); }},
    {"", [](League& l) { l.setLeagueGmtOffset(NaN); }},
    {"LC-014", [](League& l) { l.setRosterState({}); }},
    {"LC-016", [](League& l) { l.setRosterSize(0); }},
    {"LC-017", [](League& l) { l.setDraftType({}); }},
    {"LC-020", [](League& l) { l.setDivisionName(1, ""); }},
    {"LC-021 East", [](League& l) { l.addDivisionName("East"); }},
    {"", [](League& l) { l.removeAllDivisions(); }},
    {"LC-023", [](League& l) { l.clearLineupRequirements(); }},
    {"LC-024 8|7", [](League& l) { l.setRosterSize(7); }},
    {"LC-026", [](League& l) { l.clearPositions(); }},
    {"LC-027 4", [](League& l) { l.setPositionName(4, ""); }},
    {"LC-032 2|1 / FantasyPoints", [](League& l) { l.setMatchup(2, 1, {3, 3}); }},
    {"LC-046", [](League& l) { l.setTradeRules({0, 12}); }},
    {"LC-048 4|5", [](League& l) { l.setTradeRules({5, 4}); }},
    {"LC-050 VictoryPoints", [](League& l) { l.setVictoryPointRules({}); }},
    {"", [](League& l) { keep(l, 18, 10, 8, 18); }},
    {"LC-054", [](League& l) { keep(l, 3, 0, 2, 12); }},
    {"LC-055 -1|18", [](League& l) { keep(l, -1, 3, 2, 12); }},
    {"LC-056 19|18", [](League& l) { keep(l, 3, 19, 2, 12); }},
    {"LC-057 19|18", [](League& l) { keep(l, 3, 3, 2, 19); }},
    {"LC-058 10|9", [](League& l) { keep(l, 3, 10, 9, 12); }},
    {"LC-003 12|12", [](League& l) { l.setMyTeamID(12); }},
    {"LC-060 1", [](League& l) { while (l.numOfTeams() > 1) l.removeTeam(1); }},
    {"LC-061 5|6", [](League& l) { while (l.numOfTeams() > 5) l.removeTeam(1); }},
    {"LC-062 Team 1", [](League& l) { l.getTeam(5)->name = "Team 1"; }},
    {"LC-063 5|4|3", [](League& l) { l.getTeam(5)->divisionID = 4; }},
    {"LC-064 5", [](League& l) { l.getTeam(5)->waiverBiddingBucks = 0; }},
    {"", [](League& l) { l.getTeam(5)->waiverBiddingBucks = 0; l.setNflWeek(2); }},
    {"LC-065 5", [](League& l) {
         // The check runs after the whole function, so it sees the three changes together: no
         // auction money, an auction draft and the PREVIOUS phase.
         l.getTeam(5)->auctionBiddingBucks = 0;
         l.setDraftType(DraftType::AUCTION);
         l.setRosterState(RosterState::PREVIOUS);
     }},
    {"LC-095", [](League& l) { l.getTeam(5)->divisionID = 0; }},
    {"LC-106 2", [](League& l) { l.setMatchups(2, {Matchup{0, 1}}); }},
    {"", [](League& l) { scheduleOnly(l, {Matchup{0, 1}, Matchup{0, 1}, std::nullopt, Matchup{0, 2}, Matchup{1, 2}}); }},
    {"LC-068 2|1|1 / FantasyPoints", [](League& l) { scheduleOnly(l, {Matchup{0, 1}, Matchup{0, 2}}); }},
    {"LC-068 2|1|0 / FantasyPoints", [](League& l) { scheduleOnly(l, {Matchup{0, 2}, Matchup{0, 2}}); }},
    {"LC-069 2 / FantasyPoints", [](League& l) { scheduleOnly(l, {Matchup{0, 3}, Matchup{1, 3}}); }},
    {"LC-070", [](League& l) { l.setTradeOffer(0, {.teamIDOffering = 0}); }},
    {"LC-071 12", [](League& l) { l.setTradeOffer(0, {.teamIDOffering = 12}); }},
    {"", [](League& l) { offer(l, {.picksOffered = {2}, .picksRequested = {1}, .waiverBiddingBucksRequested = 100}); }},
    {"LC-072 1|77", [](League& l) { offer(l, {.playerIDsOffered = {"77"}}); }},
    {"LC-074 1|101|100", [](League& l) { offer(l, {.waiverBiddingBucksOffered = 101}); }},
    {"LC-077 1|2", [](League& l) { offer(l, {.picksRequested = {2}}); }},
    {"LC-079 1|1001|1000", [](League& l) { offer(l, {.auctionBiddingBucksRequested = 1001}); }},
    {"LC-080 0|12", [](League& l) { l.setVictoryPointRules({.pointsPerWin = 2}); }},
    {"", [](League& l) { l.victoryPointRules().setPointsPerRank(1, 3); }},
    {"LC-081", [](League& l) { addPseudoTeam(l); l.victoryPointRules().setPointsPerRank(0, 0); }},
    {"LC-082 2|2|2.5", [](League& l) { addPseudoTeam(l); l.victoryPointRules().setPointsPerRank(1, 2.5); }},
    {"LC-085 6|Coach|Offensive Player|1,0.5", [](League& l) { l.setScoringRulePoints(6, QB, {1, 0.5}); }},
    {"LC-086 0|27|0|14", [](League& l) { l.addPosition({"FB", PositionType::OFFENSIVE_PLAYER}); }},
    {"LC-044", [](League& l) { l.setPlayer("1", {}); }},
    {"LC-052 Al", [](League& l) { l.setPlayer("1", {.name = "Al"}); }},
    {"LC-088", [](League& l) { l.setPlayer("1", {"", QB, "NE", "1"}); }},
    {"LC-089 Al|27|27", [](League& l) { l.setPlayer("1", {"Al", 27, "NE", "1"}); }},
    {"LC-090 Al", [](League& l) { l.setPlayer("1", {"Al", QB, "", "1"}); }},
    {"", [](League& l) { l.setPlayer("empty3", {"Other QB", QB, "", "empty3"}); }},
    {"LC-098 19 / QB|18", [](League& l) { l.setFirstRoundForPosition(QB, 19); }},
    {"LC-099", [](League& l) { for (const int id : l.usedPositionIDs()) l.setFirstRoundForPosition(id, 2); }},
    {"LC-102 19|18", [](League& l) { l.setDraftRounds(19); }},
    {"", [](League& l) { l.setDraftRounds(19); l.setRosterState(RosterState::INSEASON); }},
    {"", [](League& l) { limitEveryPosition(l, "3"); }},
    {"LC-103 12|18", [](League& l) { limitEveryPosition(l, "2"); }},
    {"LC-107", [](League& l) {
         l.setLeagueProvider(LeagueProvider::RTFSPORTS);
         l.getTeam(0)->conferenceID = "A";
         // The status belongs to a singleton and not to the league passed in, so it is reached
         // through instance().
         LC_Status::instance().setStatus(LC_OBJECT_INDEXES::DIVISION_NAMES, LC_Status::SAVED);
     }},
};
// clang-format on

TEST_F(ValidationTest, EachFaultIsReportedOnceWithItsValues) {
    // Traces the index because rows with an empty report could not be told apart by their text.
    for (std::size_t index = 0; index < CASES.size(); ++index) {
        SCOPED_TRACE(index);
        // Keeps changes from piling up from row to row. The first row changes nothing and so
        // proves that the starting league passes.
        load();
        CASES[index].change(league);
        const bool passed = league.check(League::AS_ERROR);
        EXPECT_EQ(reports(), CASES[index].report);
        // The returned value has to agree with the messages: true exactly when no error was
        // collected.
        EXPECT_EQ(passed, utility.errors.empty());
    }
}

TEST_F(ValidationTest, TheLegalPhasesAreThoseThatTheSlotOffers) {
    // Assigns through the returned reference. The load after it puts the league into the Draft
    // phase, which the list no longer contains, so the report quotes both.
    RosterState::LEGAL_VALUES() = {RosterState::INSEASON};
    load();
    EXPECT_FALSE(league.check(League::AS_ERROR));
    EXPECT_EQ(reports(), R"(LC-015 Draft|"In-Season")");
}

TEST_F(ValidationTest, ADuplicatePositionAttachesTheSetUpToAnErrorOnly) {
    // Position 3 already has this name.
    league.setPositionName(4, "QB");
    // The result is false although no error is collected, so a caller cannot tell the severity
    // from it.
    EXPECT_FALSE(league.check(League::AS_WARNING));
    EXPECT_THAT(utility.errors, IsEmpty());
    // Stops the test here if the list is empty, as its first element is read next.
    ASSERT_EQ(utility.warnings.size(), 1U);
    EXPECT_EQ(utility.warnings[0].id, "LC-028");

    // This text does not select warnings: the message now lands among the errors, which reports()
    // reads.
    EXPECT_FALSE(league.check("warning"));
    ASSERT_EQ(reports(), "LC-028 QB");
    // Exports the league again for the comparison, so nothing may change it between the check and
    // this line.
    EXPECT_EQ(utility.errors[0].attachments, QStringList{league.Export()});
}

TEST_F(ValidationTest, AnUnknownRosteredPlayerIsAddedToTheDictionary) {
    league.setPlayerOnTeam(2, {.playerID = "404"});
    EXPECT_FALSE(league.check(League::AS_ERROR));
    EXPECT_EQ(reports(), "LC-105 HC");
    // The check writes to the league: the unknown ID gets a placeholder entry at position 0 with
    // the team FA, and the error names that position.
    EXPECT_EQ(*league.getPlayer("404"), (Player{"Unkown", 0, "FA", "404"}));
}

} // namespace
} // namespace tessellor
