#include "sites/cbs/league_answer.h"

#include "league/sport/team_codes.h"
#include "platform/json.h"
#include "sites/cbs/draft.h"
#include "sites/cbs/mock_room.h"
#include "sites/cbs/reading.h"
#include "support/league/league_test.h"
#include "support/sites/league_summary.h"

namespace tessellor::cbs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

OrderedJson json(const char* text) {
    return OrderedJson::parse(text);
}

/// Reads a small league that each test bends to its needs.
class CbsLeagueAnswer : public LeagueTest {
protected:
    CbsLeagueAnswer() { setTeams({"A", "B", "C", "D"}); }

    /// The site numbers them from 11.
    void setTeams(const QStringList& names, const QStringList& divisions = {}) {
        ldata()["team"] = nullptr;
        for (int i = 0; i < names.size(); ++i) {
            ldata()["team"].push_back({{"number", 11 + i}, {"division", divisions.value(i)}});
            ldata()["rostergrid"][std::to_string(11 + i)]["teamName"] = names[i];
        }
    }

    void setPositions(std::initializer_list<std::tuple<const char*, int, int>> limits, int starters) {
        rules()["position"] = nullptr;
        for (const auto& [key, minimum, maximum] : limits)
            rules()["position"][key][0] = {{"active_min", minimum}, {"active_max", maximum}};
        rules()["rosterLimits"]["Active Players"][0] = {{"min", 0}, {"max", starters}};
    }

    void read(int week = 1) {
        league.clear();
        league.setNflWeek(week);
        facts = readLeague(answer, 12, league);
        board = readPlayersAndDraft(answer, feed, facts, league).board;
    }

    OrderedJson& ldata() { return answer["ldata"]; }
    OrderedJson& rules() { return ldata()["rules"]; }

    OrderedJson answer = json(R"({"ldata": {"rules": {
        "leagueIdentity": {"League Name": "Small"},
        "schedulePlayoffs": {"Playoffs Start": "Week 3", "Matchups Per Period": "1"},
        "draftSettings": {"Draft Format": "Live Draft", "Draft Rounds": "2 Rounds, 60 seconds"},
        "rosterLimits": {"Starters": [{"min": "0", "max": "4"}]},
        "position": {"WR": [{"active_min": "1", "active_max": "2"}], "RB": [{"active_min": "1", "active_max": "2"}],
                     "DST": [{"active_min": "1", "active_max": "1"}]}}}})");
    std::vector<gateway::FeedPlayer> feed{{"1", "One", "RB", "St. Louis Rams"},
                                          {"2", "Two", "FB", ""},
                                          {"3", "Three", "WR", "London"},
                                          {"4", "Four", "DE", "Seattle Seahawks"},
                                          {"", "Seahawks", "DST", "Seattle Seahawks"}};
    LeagueFacts facts;
    SiteDraftBoard board;
};

TEST_F(CbsLeagueAnswer, MakesTeamNamesUniqueAndFindsTheUsersTeam) {
    setTeams({"A_", "A", "A", "A"});
    read();
    QStringList names;
    for (const Team& team : league.teams())
        names << team.name;
    EXPECT_THAT(names, ElementsAre("A_", "A", "A__", "A___"));
    EXPECT_EQ(league.myTeamID(), 1);
    EXPECT_EQ(facts.teamNamed("A"), 3);
}

TEST_F(CbsLeagueAnswer, WorksOutTheSeasonAndItsPlayoffs) {
    const struct {
        int teams;
        const char* playoffs;
        int weeks;
        int playoffTeams;
    } cases[] = {
        {10, R"({"Playoffs Start": "Week 14", "Playoffs Last": "3 Weeks"})", 13, 6},
        {12, R"({"Playoffs Start": "Week 15", "Playoffs Last": "2 Weeks"})", 14, 4},
        {4, R"({"Playoffs Start": "Week 14", "Playoffs Last": "3 Weeks"})", 13, 2},
        {5, R"({"Playoffs Start": "Week 14", "Playoffs Last": "3 Weeks"})", 13, 5},
        {9, R"({"Playoffs Start": "Week 14", "Playoffs Last": "4 Weeks"})", 13, 9},
        {12, R"({"Playoffs Start": "Week 19", "Playoffs Last": "3 Weeks"})", 17, 1},
        {12, R"({"Playoffs Start": "No Playoffs", "Season Ends": "Week 16"})", 16, 1},
        {12, "{}", 17, 1},
        {4, R"({"Playoffs Start": "Week 14", "Automatic Playoffs": "Yes", "Number of Playoff Teams": "6"})", 13, 2},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.playoffs);
        setTeams(QStringList(row.teams, "Team"));
        rules()["schedulePlayoffs"] = json(row.playoffs);
        read();
        EXPECT_EQ(league.numRegSeasonWeeks(), row.weeks);
        EXPECT_EQ(league.numPlayoffTeams(), row.playoffTeams);
        EXPECT_EQ(league.regSeasonWinCriteria(), RegSeasonWinCriteria::FANTASY_POINTS);
    }
}

TEST_F(CbsLeagueAnswer, RostersHoldEveryDraftRound) {
    rules()["rosterLimits"]["Total Players"] = json(R"([{"min": "0", "max": "14"}])");
    rules()["draftSettings"] = {{"Draft Rounds", "15 Rounds, timed"}, {"Draft Order Type", "Non-Snaking"}};
    read();
    EXPECT_EQ(league.rosterSize(), 15);
    EXPECT_EQ(league.draftType(), DraftType::ROUNDROBIN);

    rules()["draftSettings"].erase("Draft Rounds");
    read();
    EXPECT_EQ(league.draftRounds(), 14);

    rules().erase("draftSettings");
    EXPECT_THROW(read(), IncompleteAnswer);
}

TEST_F(CbsLeagueAnswer, ExpandsShorthandsAndKeepsPositionsOfEqualRank) {
    rules()["rosterLimits"].erase("Starters");
    setPositions({{"FLEX", 1, 1}, {"DST", 1, 1}, {"ST", 1, 1}, {"ID", 1, 1}, {"TQB", 1, 1}, {"RB", 1, 1}}, 6);
    read();
    EXPECT_THAT(lineupSlotNames(), ElementsAre("TQB", "RB", "DL/LB/DB", "ST", "DST", "TQB/RB/WR/TE"));
    EXPECT_EQ(league.getBaseProviderPosId(league.getPositionID("ST")), StandardPosition::DEF_ST);
    EXPECT_EQ(league.getPositionType(league.getPlayer("4")->positionID), PositionType::DEFENSIVE_PLAYER);
}

TEST_F(CbsLeagueAnswer, RowsBesideTheFlexRowKeepTheirMaximumWithIt) {
    rules()["rosterLimits"].erase("Starters");
    setPositions({{"QB", 1, 1}, {"RB", 2, 3}, {"WR", 2, 3}, {"TE", 1, 2}, {"K", 1, 1}, {"DST", 1, 1}, {"FLEX", 1, 1}},
                 11);
    read();
    EXPECT_THAT(lineupSlotNames(),
                ElementsAre("QB", "RB", "RB", "WR", "WR", "RB/WR", "TE", "RB/TE", "QB/RB/WR/TE", "K", "DST"));
    EXPECT_THAT(starterMaximumNames(), ElementsAre("RB 4", "QB/RB 5"));
}

TEST_F(CbsLeagueAnswer, TurnsRunningTotalsIntoWeeklyResults) {
    ldata()["schedules"] = json(R"({
        "12": [["1", "11", "W 250.9-90", "1-0-0"], ["2", "13", "T 361.7-200", "1-0-1"], ["3", "11", "IN PROGRESS", ""],
               ["0", "11", "", ""], ["4000000000", "11", "", ""]],
        "11": [["1", "12", "L 90-250.9", "0-1-0"], ["2", "14", "L 100-400", "0-2-0"], ["3", "12", "", ""]],
        "13": [["1", "14", "", ""], ["2", "12", "", ""], ["3", "BYE", "", ""]],
        "14": [["1", "13", "", ""], ["2", "11", "", ""], ["3", "99999", "", ""]]})");
    read(3);
    EXPECT_THAT(league.getMatchups(1), ElementsAre(Matchup{1, 0}, Matchup{2, 3}));
    EXPECT_THAT(league.getMatchups(3), ElementsAre(Matchup{1, 0}));
    EXPECT_EQ(league.regSeasonWinCriteria(), RegSeasonWinCriteria::WINS);
    EXPECT_EQ(league.getWeeklyResult(2, 1).fantasyPoints, 111);
    EXPECT_THAT(league.getWeeklyResult(2, 1).winLoss, ElementsAre(WeeklyResults::TIE));
    EXPECT_THAT(league.getWeeklyResult(2, 0).winLoss, ElementsAre(WeeklyResults::LOSS));
    EXPECT_FALSE(league.hasWeeklyResult(3, 1));
}

TEST_F(CbsLeagueAnswer, AWeekOfTwoGamesCountsItsPointsOnce) {
    rules()["schedulePlayoffs"]["Matchups Per Period"] = "2";
    // Both games of a week show the team's season total after that week.
    ldata()["schedules"] = json(R"({
        "11": [["1", "12", "W 100.5-90", "1-0-0"], ["1", "13", "W 100.5-80", "2-0-0"],
               ["2", "14", "L 220-250", "2-1-0"], ["2", "12", "W 220-200", "3-1-0"]],
        "12": [["1", "11", "L 90-100.5", "0-1-0"], ["1", "14", "W 90-85", "1-1-0"],
               ["2", "13", "T 200-200", "1-1-1"], ["2", "11", "L 200-220", "1-2-1"]],
        "13": [["1", "14", "L 80-85", "0-1-0"], ["1", "11", "L 80-100.5", "0-2-0"],
               ["2", "12", "T 200-200", "0-2-1"], ["2", "14", "L 200-250", "0-3-1"]],
        "14": [["1", "13", "W 85-80", "1-0-0"], ["1", "12", "L 85-90", "1-1-0"],
               ["2", "11", "W 250-220", "2-1-0"], ["2", "13", "W 250-200", "3-1-0"]]})");
    read(3);
    EXPECT_EQ(league.regSeasonWinCriteria(), RegSeasonWinCriteria::WINS);
    EXPECT_EQ(league.getNumOfMatchups(1), 4);
    const struct {
        int week, team;
        double points;
        std::vector<double> results;
    } expected[] = {
        {1, 0, 100, {WeeklyResults::WIN, WeeklyResults::WIN}}, {2, 0, 120, {WeeklyResults::LOSS, WeeklyResults::WIN}},
        {1, 1, 90, {WeeklyResults::LOSS, WeeklyResults::WIN}}, {2, 1, 110, {WeeklyResults::TIE, WeeklyResults::LOSS}},
        {2, 3, 165, {WeeklyResults::WIN, WeeklyResults::WIN}},
    };
    for (const auto& [week, team, points, results] : expected) {
        SCOPED_TRACE(testing::Message() << "week " << week << ", team " << team);
        EXPECT_EQ(league.getWeeklyResult(week, team).fantasyPoints, points);
        EXPECT_EQ(league.getWeeklyResult(week, team).winLoss, results);
    }
}

TEST_F(CbsLeagueAnswer, SpreadsTheSeasonsPointsWhenATeamHasNoSchedule) {
    ldata()["schedules"] = json(R"({"11": []})");
    ldata()["team"][0]["standing"] = "480";
    read(5);
    EXPECT_EQ(league.getWeeklyResult(4, 0).fantasyPoints, 120);
}

TEST_F(CbsLeagueAnswer, KeepsEqualDivisionsEvenBeforeTheSeason) {
    ldata()["schedules"] = json(R"({"11": [["1", "12", "", ""]]})");
    setTeams({"A", "B", "C", "D"}, {"West", "East", "West", "East"});
    read(-2);
    EXPECT_THAT(league.divisionNames(), ElementsAre("West", "East"));
    EXPECT_EQ(league.getTeam(3)->divisionID, 1);

    setTeams({"A", "B", "C", "D"}, {"West", "East", "East", "East"});
    read(-2);
    EXPECT_THAT(league.divisionNames(), IsEmpty());
    EXPECT_EQ(league.getTeam(3)->divisionID, 0);
}

TEST_F(CbsLeagueAnswer, EntersThePlayersThatTheLeagueHasPositionsFor) {
    read();
    EXPECT_EQ(TeamCodes::cbs().getDefStatsID(league.getPlayer("1")->nflTeam), 14);
    EXPECT_EQ(*league.getPlayer("2"), (Player{"Two", league.getPositionID("RB"), "FA", "2"}));
    EXPECT_EQ(league.getPlayer("3")->nflTeam, "London");
    EXPECT_EQ(league.getPlayer("4"), nullptr);
    EXPECT_NE(league.getPlayer("DST-26"), nullptr);
    EXPECT_EQ(*league.getPlayer("1926"), (Player{"Seahawks", league.getPositionID("DST"), "SEA", "1926"}));
    EXPECT_EQ(league.getPlayer("1976"), nullptr);
}

TEST_F(CbsLeagueAnswer, KnowsTheTeamsThatMovedByTheirNewNames) {
    feed = {{"5", "Five", "WR", "Las Vegas Raiders"},
            {"6", "Six", "WR", "Los Angeles Chargers"},
            {"", "Chargers", "DST", "Los Angeles Chargers"}};
    read();
    EXPECT_EQ(league.getPlayer("5")->nflTeam, "LV");
    EXPECT_EQ(league.getPlayer("6")->nflTeam, "LAC");
    ASSERT_TRUE(league.getPlayer("DST-24"));
    EXPECT_EQ(league.getPlayer("DST-24")->nflTeam, "LAC");
}

TEST_F(CbsLeagueAnswer, PlacesStartersByLabelAndThenByPosition) {
    ldata()["rostergrid"]["11"].update(json(R"j({"RB": ["1", "2", "1000000001 (R)"], "WR": ["77 (R)", "3"]})j"));
    ldata()["rostergrid"]["12"].update(json(R"({"FLEX": ["1"], "WR-RB": ["2"]})"));
    read();
    const auto lineup = [&](int team) {
        QStringList ids;
        for (const LineupInfo& entry : league.getTeamLineup(team))
            ids << entry.playerID + (entry.isStarter ? "*" : "");
        return ids;
    };
    ASSERT_THAT(lineupSlotNames(), ElementsAre("RB", "WR", "RB/WR", "DST"));
    EXPECT_THAT(lineup(0), ElementsAre("1*", "3*", "2*", "", "1000000001", "77"));
    EXPECT_THAT(lineup(1), ElementsAre("1*", "", "2*"));
    EXPECT_EQ(league.getPlayer("1000000001")->name, "RB-Other");
    EXPECT_EQ(league.getPlayer("77")->name, "Unkown");
}

TEST_F(CbsLeagueAnswer, BuildsTheBoardAndSkipsImpossiblePicks) {
    ldata()["rostergrid"]["12"]["RB"] = {"1"};
    answer["drafts"] = json(R"({"Round 1": [["1", "B", "1"], ["2", "Gone", "88"], ["0", "A", "2"]],
                                "ROUND 2": [["1", "A", ""]], "Round 0": [["9", "A", "2"]],
                                "Round 1073741825": [["3", "A", "2"]], "isdraftstarted": true})");
    ldata()["drafts"] = OrderedJson(answer["drafts"]);
    read();
    EXPECT_EQ(board, (SiteDraftBoard{{1, {1, PlayerOnTeam{.playerID = "1", .draftPick = 1}}},
                                     {2, {SitePick::UNKNOWN_TEAM, PlayerOnTeam{.playerID = "88", .draftPick = 2}}},
                                     {5, {0}}}));
    EXPECT_EQ(league.getTeamRoster(1).front().draftPick, 1);
    EXPECT_EQ(league.getPlayer("88")->name, "Unknown Draft Pick");
    EXPECT_EQ(parseDraftResultsXML(answer["drafts"], LoadKind::DraftOnly, facts, league).board.size(), 2);

    rules()["draftSettings"]["Draft Format"] = "Offline Draft";
    read();
    EXPECT_THAT(board, IsEmpty());
    EXPECT_THAT(league.getTeam(0)->draftPicks, ElementsAre(1, 8));
}

TEST_F(CbsLeagueAnswer, TheBoardAndTheCalendarTellWhetherTheDraftIsOver) {
    const auto round = [](const char* first, const char* rest) {
        return json(("[[\"1\", \"A\", \"" + std::string(first) + "\"], [\"2\", \"B\", \"" + rest +
                     "\"], [\"3\", \"C\", \"" + rest + "\"], [\"4\", \"D\", \"" + rest + "\"]]")
                        .c_str());
    };
    const OrderedJson none = json("{}");
    const OrderedJson begun = {{"Round 1", round("1", "")}, {"Round 2", round("", "")}};
    const OrderedJson ended = {{"Round 1", round("1", "2")}, {"Round 2", round("3", "4")}};
    const struct {
        const char* format;
        const OrderedJson& drafts;
        int week;
        const QString& state;
    } cases[] = {
        {"Live Draft", none, 1, RosterState::PREVIOUS},     {"Live Draft", none, 6, RosterState::INSEASON},
        {"Live Draft", begun, 1, RosterState::DRAFT},       {"Live Draft", begun, 6, RosterState::DRAFT},
        {"Live Draft", ended, 1, RosterState::INSEASON},    {"Offline Draft", ended, 1, RosterState::PREVIOUS},
        {"Offline Draft", ended, 2, RosterState::INSEASON},
    };
    for (const auto& [format, drafts, week, state] : cases) {
        SCOPED_TRACE(testing::Message() << format << " " << drafts.dump() << " in week " << week);
        rules()["draftSettings"]["Draft Format"] = format;
        answer["drafts"] = drafts;
        ldata()["drafts"] = drafts;
        read(week);
        EXPECT_EQ(league.rosterState(), state);
    }
}

TEST_F(CbsLeagueAnswer, ReadsARoom) {
    facts.isMockRoom = true;
    parseRoom(json(R"({"myteamid": "2", "mockleaguesetting": [0, 0, 0,
                           {"Roster Limits": "PPR - 1 K, 2 RB/WR/TE, 1 QB, 2 RB, 3 WR, 1 XX, 5 RES"}],
                       "mockdraftteams": [{"teamid": "2", "name": "Join at this Position"}, {"teamid": "1", "name": "Me"},
                                          {"teamid": "0", "name": "Low"}, {"teamid": "5000", "name": "High"}]})"),
              false, facts, league);
    ASSERT_EQ(league.numOfTeams(), 2);
    EXPECT_EQ(league.getTeam(league.myTeamID())->name, "Team 2");
    EXPECT_THAT(lineupSlotNames(), ElementsAre("QB", "RB", "RB", "WR", "WR", "WR", "K", "RB/WR/TE", "RB/WR/TE"));

    assignDraftPicks(json(R"({"Round 2": [["1", "Auto-Pilot Me"], ["2", "Nobody"]]})"), facts, league);
    EXPECT_THAT(league.getTeam(0)->draftPicks, ElementsAre(3));
}

} // namespace
} // namespace tessellor::cbs
