/*
 * Checks how the JSON answer about an ESPN league turns into a league configuration, a set of
 * facts and a draft board. A test edits a small answer document, calls read() and compares what
 * came out. Edits stay in the document from one read() to the next while the league is built anew,
 * so later steps of a test stand on earlier ones. The tests of rooms at the end go through
 * loadMockLeague and do not call read().
 */
#include "sites/espn/league_answer.h"

#include "platform/clock.h"
#include "platform/json.h"
#include "sites/espn/mock_room.h"
#include "support/league/league_test.h"
#include "support/platform/printers.h"
#include "support/sites/league_summary.h"

#include <QDateTime>

#include <gmock/gmock.h>

#include <map>

namespace tessellor::espn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Four teams in two divisions, with rosters of three.
constexpr auto SMALL_LEAGUE = R"json({
    "myTeamName": "Owls", "myTeamId": "8",
    "divisions": [
        {"divisionName": "North", "teams": [["Sharks", "Sharks (Ann)", "1"], ["#1  Fans", "(Bo) (Cy)", "4"]]},
        {"divisionName": "South", "teams": [["sharks", "( Di )", "5"], ["Night_Owls", "(Ed)", "8"]]}],
    "settings": {
        "regularSeasonSetup": [{}, {}, {"Regular Season Matchups": "13 (Playoffs start Week 14)"}],
        "playoffBracketSetup": [{"Playoff Teams": "4 Teams"}, {"Weeks per Playoff Matchup": "2"}],
        "rosterSummary": [{"Current Roster Size": "3"}],
        "roster": [{"position": "QB", "starters": "1", "maximum": "3"}, {"position": "K", "starters": "1"}]}
})json";

class EspnAnswer : public LeagueTest {
protected:
    void set(const char* pointer, const char* json) {
        answer[OrderedJson::json_pointer(pointer)] = OrderedJson::parse(json);
    }

    void setRoster(const QStringList& positions) {
        answer["settings"]["roster"].clear();
        for (const QString& position : positions)
            answer["settings"]["roster"].push_back({{"position", position}, {"starters", "1"}, {"maximum", "N/A"}});
    }

    /// Each pick is a team's name, ">" and the player's key.
    void setDraft(const QStringList& picks) {
        // Null drops the picks of an earlier call; the first new pick makes it an array again, and
        // with no picks it stays null. The picks all land in one round.
        answer["draft"] = nullptr;
        for (const QString& pick : picks)
            answer["draft"][0]["picks"].push_back(
                {{"team", pick.section('>', 0, 0)}, {"playerId", pick.section('>', 1)}});
    }

    // The facts from readLeague go into the second call, so the order is fixed. The week must be
    // set before both, because it decides which playoff periods are taken.
    void read(int week = 5) {
        league.clear();
        league.setLeagueProvider(LeagueProvider::ESPNSS);
        league.setNflWeek(week);
        facts = readLeague(answer, league);
        board = readPlayersAndDraft(answer, feed, facts, league);
    }

    OrderedJson answer = OrderedJson::parse(SMALL_LEAGUE);
    std::vector<gateway::FeedPlayer> feed{{"11", "Al Arm", "QB", "StL"}, {"12", "Kit Toe", "K", "Den"}};
    LeagueFacts facts;
    SiteDraftBoard board;
};

TEST_F(EspnAnswer, ReadsTheRules) {
    const int year = QDateTime::fromMSecsSinceEpoch(Clock::instance().now(), Qt::UTC).date().year();
    answer["settings"]["keepersRules"][0]["Use Keepers for " + std::to_string(year) + " Season"] = "Yes";
    answer["settings"]["keepersRules"][1][std::to_string(year) + " Keepers Per Team"] = "2";
    set("/settings/draftSettings", R"([{"Draft Type": "Auction"}, {}, {"Seconds Per Pick": "30"}])");
    set("/settings/acquisitionAndWaiverRules", R"json([{}, {"Player Acquisition System": "Waivers (Continuous)"},
                                                       {}, {}, {}, {"Player Acquisition Budget": "250"}])json");
    read();
    EXPECT_EQ(league.draftType(), DraftType::AUCTION);
    EXPECT_EQ(facts.secondsPerPick, 60);
    // Week 13 ends the regular season, and four playoff teams need two rounds of two weeks: 13 + 2
    // * 2 = 17.
    EXPECT_EQ(league.lastWeek(), 17);
    EXPECT_EQ(league.waiverRules().type, WaiverType::ESPN_WAIVERS);
    EXPECT_EQ(league.teams()[2].waiverBiddingBucks, 250);
    EXPECT_EQ(league.keeperRules(), (KeeperRules{true, 2, true, 4, 2, 12}));
    EXPECT_EQ(league.getMaxRosterLimit(0), "3");
    EXPECT_EQ(league.getMaxRosterLimit(1), LeagueConfiguration::NO_LIMIT);

    set("/settings/playoffBracketSetup/0", R"({"Playoff Teams": "12"})");
    read();
    // Twelve playoff teams do not fit a league of four. Two teams and 16 weeks then replace the
    // setup, although the answer still says 13 weeks.
    EXPECT_EQ(league.numPlayoffTeams(), 2);
    EXPECT_EQ(league.numRegSeasonWeeks(), 16);
}

TEST_F(EspnAnswer, AddsUpTheScoringCodesListByList) {
    setRoster({"QB", "D/ST", "LB", "HC"});
    // Appends, so a second call for a list adds to its rules. The rushing list enters the document
    // last, yet RFD is reported before KRTD: the order is the reader's own, not the document's.
    const auto score = [&](const std::string& list, const std::vector<std::pair<const char*, const char*>>& rules) {
        for (const auto& [rule, points] : rules)
            answer["settings"]["scoring"][list + "ScoringRules"].push_back({{"rule", rule}, {"points", points}});
    };
    score("passing", {{"PY25", "1"}, {"PY", "0.1"}, {"PY", "lots"}, {"PTD", "4"}, {"PTD50", "2"}, {"SK", "-1"}});
    score("miscellaneous", {{"FUML", "-2"}, {"KRTD", "6"}});
    score("kicking", {{"FG", "3"}, {"FG50", "2"}});
    score("punting", {{"PTB", "1"}});
    score("teamDefenseSpecialTeams", {{"DEFT_BLK_KICK", "2"}, {"DEFT_RET_YDS", "0.1"}, {"SK", "3"}});
    score("defensivePlayers", {{"TK3", "1"}, {"SK", "4"}});
    score("headCoach", {{"TL", "-1"}, {"WM5", "10"}});
    score("passing", {{"PINC", "-1"}, {"P1D", "0"}});
    score("rushing", {{"RFD", "0.5"}});
    score("defensivePlayers", {{"TKL", "1"}});
    read();
    EXPECT_EQ(facts.uncountedRules, QStringList({"PINC", "RFD", "KRTD", "TKL"})) << "in the order of the lists";
    // Codes for the same item add up. Item 2 gets 1/25 from PY25 and 0.1 from PY, while "lots" is
    // no number and adds nothing: 0.14. Item 9 gets 4 + 2 from PTD and PTD50.
    expectItems("QB",
                {{2, 0.14}, {7, 4}, {8, 4}, {9, 6}, {10, -1}, {13, -2}, {25, -2}, {37, -2}, {40, 3}, {41, 3}, {42, 5}});
    // SK counts by the list it stands in: -1 for QB, 3 here and 4 for LB. Item 7 is PTB and
    // DEFT_BLK_KICK together, 1 + 2.
    expectItems("D/ST", {{1, 3}, {7, 3}, {8, 2}, {10, 0.1}, {12, 0.1}});
    expectItems("LB", {{0, 1.0 / 3}, {3, 4}});
    expectItems("HC", {{0, 1}, {2, 0.12315271}});
    EXPECT_EQ(league.getBaseProviderPosId(league.getPositionID("HC")), StandardPosition::HC);

    setRoster({"QB", "D/ST", "HC"});
    read();
    EXPECT_EQ(facts.uncountedRules, QStringList({"PINC", "RFD", "KRTD"})) << "the league has no defensive players";
}

TEST_F(EspnAnswer, SpellsOutCombinedSlots) {
    // A combined slot names first the positions that earlier rows brought in, so OP after RB
    // becomes RB/QB/WR/TE. BE, IR and XX give no lineup slot. Where the league has rows for DE and
    // S, DL and DP are spelled out in such narrow positions.
    const std::pair<QStringList, QStringList> cases[] = {
        {{"RB", "OP", "BE", "IR", "XX"}, {"RB", "RB/QB/WR/TE"}},
        {{"DL", "LB", "DB", "DP"}, {"DL", "LB", "DB", "DL/LB/DB"}},
        {{"DE", "DL", "S", "DP"}, {"DE", "DE/DT", "S", "DE/DT/S/LB/CB"}},
    };
    for (const auto& [rows, expected] : cases) {
        setRoster(rows);
        read();
        EXPECT_EQ(lineupSlotNames(), expected);
    }
}

TEST_F(EspnAnswer, TellsNamesakesApartAndTakesOnlyASoundDraftOrder) {
    set("/draftOrder", R"({"Night_Owls_Ed": "1", "sharks_Di": "2", "#1  Fans_Bo": "3", "Sharks_Ann": "4"})");
    read();
    // Names that differ only in case count as the same and are numbered in the order of the teams.
    EXPECT_THAT(teamNames(), ElementsAre("Sharks#1", "#1Fans", "sharks#2", "Night_Owls"));
    EXPECT_EQ(league.myTeamID(), 3);
    // The keys join a team's name and its first owner with an underscore. Places 1 to 4 went to
    // teams 3, 2, 1 and 0.
    EXPECT_THAT(league.getFirstRoundDraftOrder(), ElementsAre(3, 2, 1, 0));

    // Below the range, taken by another team, beyond the four teams, and too large for a signed
    // 32-bit integer. One bad place discards the whole order, and the teams draft as listed.
    for (const char* place : {"0", "3", "5", "4000000000"}) {
        answer["draftOrder"]["Sharks_Ann"] = place;
        read();
        EXPECT_THAT(league.getFirstRoundDraftOrder(), ElementsAre(0, 1, 2, 3)) << place;
    }

    // This leaves one division of two teams and one of a single team, and uneven divisions are not
    // kept.
    answer["divisions"][1]["teams"].erase(0);
    read();
    EXPECT_THAT(league.divisionNames(), IsEmpty());
}

TEST_F(EspnAnswer, ReadsPeriodsAndResultsAndSkipsWhatNamesNoTeamOrWeek) {
    set("/schedule", R"json([
        {"period": "2", "matchups": [{"homeTeam": "1", "awayTeam": "4", "result": "85.5-102"},
                                     {"homeTeam": "5", "awayTeam": "BYE"},
                                     {"homeTeam": "77", "awayTeam": "8", "result": "1-2"}]},
        {"period": "3", "matchups": [{"homeTeam": "1", "awayTeam": "5", "result": "Box"}]},
        {"period": "6", "matchups": [{"homeTeam": "1", "awayTeam": "8", "result": "Preview"}]},
        {"period": "5000", "matchups": [{"homeTeam": "1", "awayTeam": "8", "result": "1-2"}]},
        {"period": "1 Round", "matchups": [{"homeTeam": "4", "awayTeam": "5"}]},
        {"period": "Final (WK 16 - WK 17)", "matchups": [{"homeTeam": "4", "awayTeam": "8"}]}])json");
    read();
    EXPECT_THAT(league.getMatchups(2), ElementsAre(Matchup{0, 1}));
    // The away team's points come first in a result: team 0 is at home and gets the 102 of
    // "85.5-102", and so the win.
    EXPECT_EQ(league.getWeeklyResult(2, 0).fantasyPoints, 102);
    EXPECT_THAT(league.getWeeklyResult(2, 0).winLoss, ElementsAre(1));
    EXPECT_THAT(league.getWeeklyResult(2, 1).winLoss, ElementsAre(0));
    // Week 3 is past, but "Box" holds no score, which counts as half a win.
    EXPECT_THAT(league.getWeeklyResult(3, 2).winLoss, ElementsAre(0.5));
    EXPECT_EQ(league.weeklyResults().size(), 4);
    EXPECT_THAT(league.getMatchups(14), IsEmpty());

    read(14);
    // The first round follows the 13 regular weeks and lasts two, so its matchup stands in week 15
    // too. The final is not taken before its time.
    EXPECT_THAT(league.getMatchups(15), ElementsAre(Matchup{1, 2}));
    EXPECT_THAT(league.getMatchups(16), IsEmpty());
    read(17);
    EXPECT_THAT(league.getMatchups(17), ElementsAre(Matchup{1, 3}));
    EXPECT_FALSE(league.hasMatchupList(18));
}

TEST_F(EspnAnswer, KeepsThePlayersThatTheLeagueCanUseOrHasOnARoster) {
    setRoster({"QB", "K", "DT", "DB"});
    feed.insert(
        feed.end(),
        {{"21", "A", "CB", "Den"}, {"22", "B", "NT", "Den"}, {"23", "C", "LB", "Den"}, {"24", "D", "LB", "Den"}});
    set("/rosters", R"([{"teamName": "4", "players": ["11", "23", "21"], "positions": ["QB", "IR"]},
                        {"teamName": "77", "players": ["24"], "positions": ["LB"]}])");
    read();
    // CB counts as DB and NT as DT. The league has no place for LB, so 24, listed under the
    // unknown team 77, is dropped, while 23 is on a real roster and stays, as a QB.
    const std::map<QString, QString> positions{{"21", "DB"},   {"22", "DT"}, {"23", "QB"},
                                               {"17746", "K"}, {"24", ""},   {"50001", ""}};
    for (const auto& [id, position] : positions)
        EXPECT_EQ(league.getPlayer(id) ? league.getPositionName(league.getPlayer(id)->positionID) : "", position);
    EXPECT_THAT(league.getTeamRoster(0), IsEmpty());
    const TeamLineup& lineup = league.getTeamLineup(1);
    // The roster names three players but two lineup positions. QB starts, IR does not, and neither
    // does the player without an entry.
    EXPECT_TRUE(lineup[0].isStarter && !lineup[1].isStarter && !lineup[2].isStarter);
}

TEST_F(EspnAnswer, GivesEveryPickOneOwnerAndFindsDraftedPlayersOnRosters) {
    set("/rosters", R"([{"teamName": "5", "players": ["11"]}])");
    setDraft({"Sharks#1>Al Arm, LA QB", "Sharks#1>No One, Den QB", "Nobody> --empty-- ", "Night_Owls>0000"});
    read();
    EXPECT_EQ(league.rosterState(), RosterState::DRAFT);
    EXPECT_EQ(league.draftRounds(), 1);
    EXPECT_TRUE(league.isDynastyLeague());
    // Pick 3 names no team of the league. It goes to team 2, third in the draft order, while the
    // board says UNKNOWN_TEAM.
    EXPECT_THAT(league.teams()[0].draftPicks, ElementsAre(1, 2));
    EXPECT_THAT(league.teams()[1].draftPicks, IsEmpty());
    EXPECT_THAT(league.teams()[2].draftPicks, ElementsAre(3));
    EXPECT_EQ(league.getTeamRoster(2)[0].draftPick, 1);
    // Pick 1 was made in the name of team 0, but its player is on the roster of team 2, and the
    // roster wins. He is found although the pick says LA and the feed StL. Pick 2 names somebody
    // who is not in the feed and has no player ID.
    const SiteDraftBoard expected{{1, {2, PlayerOnTeam{.playerID = "11", .draftPick = 1}}},
                                  {2, {0, PlayerOnTeam{.draftPick = 2}}},
                                  {3, {SitePick::UNKNOWN_TEAM}},
                                  {4, {3}}};
    EXPECT_EQ(board, expected);
    EXPECT_EQ(readDraft(answer, facts, league), expected);

    const std::pair<QStringList, QString> states[] = {{{}, RosterState::PREVIOUS},
                                                      {{">\u00a0", ">x", ">x"}, RosterState::PREVIOUS},
                                                      {{">x", ">x"}, RosterState::DRAFT},
                                                      {{">x", ">x", ">x"}, RosterState::INSEASON}};
    // A first pick that holds just a no-break space counts as not made, and the two behind it do
    // not start the draft. Otherwise two picks give DRAFT and three INSEASON.
    for (const auto& [picks, state] : states) {
        setDraft(picks);
        read();
        EXPECT_EQ(league.rosterState(), state) << picks.join(' ').toStdString();
    }
}

TEST_F(EspnAnswer, LastSeasonsDraftHoldsPositionsBack) {
    set("/draftRecap", R"([{"picks": [{"playerId": "12"}, {}, {}, {}]}, {"picks": [{}, {}, {}, {}]},
                           {"picks": [{"playerId": "11"}, {"playerId": "12"}, {}, {}]}])");
    read();
    // The quarterback first went in round 3 and is held back until round 2; the kicker went in
    // round 1 and stays there.
    EXPECT_THAT(league.firstRoundPerPositionId(), ElementsAre(2, 1));
    answer["draftRecap"][1]["picks"].erase(0);
    read();
    EXPECT_THAT(league.firstRoundPerPositionId(), ElementsAre(1, 1));
}

// ---- Rooms

constexpr auto ROOM_TEAMS = R"([{"teamid": "2", "teamname": "Cats"}, {"teamid": "1", "teamname": "CATS"},
                                {"teamid": "3", "teamname": "-- Slot Available --"}])";

TEST_F(EspnAnswer, ARoomHasTheSitesStandardRules) {
    // The document names teams and nothing else, so the slots, rounds and points below are the
    // defaults for a room.
    loadMockLeague(OrderedJson::parse(ROOM_TEAMS), "1", true, league);
    EXPECT_THAT(lineupSlotNames(), ElementsAre("QB", "RB", "RB", "WR", "WR", "TE", "RB/WR/TE", "D/ST", "K"));
    EXPECT_EQ(league.getFirstRoundForPosition(4), 10);
    EXPECT_EQ(league.getFirstRoundForPosition(5), 12);
    expectItems("K", {{2, 0.04}, {6, 2},   {7, 4},  {8, 4},   {9, 4},  {11, -2},  {13, -2}, {16, 0.1}, {20, 2},
                      {21, 6},   {22, 6},  {23, 6}, {25, -2}, {26, 1}, {28, 0.1}, {32, 2},  {33, 6},   {34, 6},
                      {35, 6},   {37, -2}, {40, 3}, {41, 4},  {42, 5}, {43, -1},  {44, -1}, {45, -1},  {46, 1}});
    expectItems("D/ST", {{1, 1},   {2, 2},  {3, 6},  {5, 2},  {6, 6},  {7, 2},   {8, 2},   {9, 6},   {11, 6},
                         {13, 6},  {15, 2}, {19, 5}, {20, 3}, {21, 2}, {23, -1}, {24, -3}, {25, -5}, {26, -6},
                         {27, -7}, {28, 5}, {29, 4}, {30, 3}, {31, 1}, {34, -1}, {35, -3}, {36, -5}});
}

TEST_F(EspnAnswer, ARoomSeatsAndRenamesItsTeams) {
    loadMockLeague(OrderedJson::parse(ROOM_TEAMS), "1", false, league);
    // Unlike namesakes in a league, the first of the two keeps its bare name here.
    EXPECT_THAT(teamNames(), ElementsAre("Cats", "CATS#1", "Team 3"));
    EXPECT_EQ(league.myTeamID(), 1);
    EXPECT_EQ(league.teams()[1].divisionID, 0);
    // The IDs set the order: ID 1 is listed second, so team 1 drafts before team 0.
    EXPECT_THAT(league.getFirstRoundDraftOrder(), ElementsAre(1, 0, 2));

    // The text is not JSON, as its keys have no quotes. Here teamId is the place in the league's
    // list, not the ID from ROOM_TEAMS: 1 renames team 0 and 3 renames team 2. The entry with oops
    // is skipped, so team 1 keeps its name.
    renameRoomTeams(
        R"(teams: [{teamId: 3,teamAbbrev: "B",teamLocation: "Big",teamNickname: "Dogs",owners: [{id: [1]}]},)"
        R"({teamId: 2,teamAbbrev: oops},)"
        R"({teamId: 1,teamAbbrev: "A",teamLocation: "big",teamNickname: "dogs",owners: []}])",
        league);
    EXPECT_THAT(teamNames(), ElementsAre("big dogs", "CATS#1", "Big Dogs#1"));
}

TEST_F(EspnAnswer, ARoomsBoardSnakesAndKeepsItsPlaceholders) {
    // Rounds alternate in direction. Pick 19 is the ninth of round 2, which runs backwards: 10 - 9
    // + 1 = 2. Order 0 is treated like pick 1.
    for (const auto& [order, team] : std::map<int, int>{{0, 1}, {1, 1}, {10, 10}, {11, 10}, {19, 2}, {21, 1}, {30, 10}})
        EXPECT_EQ(getTeamIDFromPicks(order, 10), team) << order;

    loadMockLeague(OrderedJson::parse(ROOM_TEAMS), "1", false, league);
    set("/draft", R"([{"picks": [{"playerId": "--empty--", "order": "1"}, {"playerId": "", "order": "2"}]}])");
    board = parseMockDraftResults(answer, LoadKind::Full, facts, league);
    // The placeholder --empty-- becomes a player named Other, while an empty ID gives a pick with
    // a team and no player.
    EXPECT_EQ(league.getPlayer(board.at(1).player.value().playerID)->name, "Other");
    EXPECT_EQ(board.at(2), SitePick{1});
    EXPECT_EQ(parseMockDraftResults(answer, LoadKind::DraftOnly, facts, league), board);
}

} // namespace
} // namespace tessellor::espn
