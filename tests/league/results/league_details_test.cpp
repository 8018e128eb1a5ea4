/*
 * Checks how simulation results are stored, totalled, validated and turned into charts. The
 * fixture builds a small league and fills in a complete set of results that passes validation; a
 * test then damages or adds one thing and looks at the outcome. Validation has two entries:
 * check() answers silently, while diagnostic() also reports a message with parameters. Messages
 * and charts land in the recording utility, which has to be emptied between cases so that its
 * first entry is the one just caused.
 */
#include "support/league/league_test.h"

#include <cmath>

namespace tessellor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The remaining bins are zero, so the sum is 0.5 and the diagnostic rejects it as a distribution.
constexpr Distribution HALF{0.5};

/// Sound results for teams A, B and C and the pseudo-team, in week 2 of 3, with a final in week 4.
class LeagueDetailsTest : public LeagueTest {
protected:
    LeagueDetailsTest() {
        // Using the current number of teams as the index appends, so A, B and C become 0, 1 and 2.
        for (const char* name : {"A", "B", "C"})
            league.setTeam(league.numOfTeams(), {.name = name});
        league.setTeam(3, {.name = "League Average", .divisionID = Team::PSEUDO_TEAM_DIVISION});
        league.addPosition({"QB", PositionType::OFFENSIVE_PLAYER});
        league.setLineupRequirement(0, {0});
        league.setRegSeasonWinCriteria(RegSeasonWinCriteria::WINS);
        league.setNflWeek(2);
        league.setNumRegSeasonWeeks(3);
        league.setWeeksPerPlayoffMatchup(1);
        league.setNumPlayoffTeams(2);
        // Team A plays twice a week and the slot between its games is empty. Win chances are
        // stored without the gap: the game in slot 2 has index 1.
        for (int week = 1; week <= 3; ++week)
            league.setMatchups(week, {Matchup{0, 1}, std::nullopt, Matchup{2, 0}});
        league.setWeeklyResult(1, 0, {.fantasyPoints = 100, .winLoss = {1, 0.5}});
        league.setWeeklyResult(1, 2, {.fantasyPoints = 120.25});
        fill();
    }

    // Clears before storing, so that a test can undo earlier damage by calling it again. Points
    // fall by one per team, 90 for A down to 87 for the pseudo-team, which makes A the projected
    // leader.
    void fill() {
        details.clear();
        for (const Week week : {Week{2}, Week{3}}) {
            for (int team = 0; team < 4; ++team) {
                details.setTeamFantasyPoints(team, week, 90 - team);
                details.setTeamTotalDists(team, week, ZERO_DIST);
                details.setAccuracyStarterDists(team, week, 0, ZERO_DIST);
                // The current week, 2, gets no final starter distributions; week 3 does.
                if (week.index > 2)
                    details.setFinalStarterDists(team, week, 0, ZERO_DIST);
                details.setWinDistribution(team, ZERO_DIST);
            }
            // The two sides of a game must add up to one: 0.75 + 0.25 in the first and 0.125 +
            // 0.875 in the second.
            details.setWinProb(0, week, 0, 0.75);
            details.setWinProb(1, week, 0, 0.25);
            details.setWinProb(0, week, 1, 0.125);
            details.setWinProb(2, week, 1, 0.875);
        }
        setTitleRow({{0.5}, {0.25}, {0.25}});
    }

    // Row 4 holds the odds of the two playoff seeds for each real team, with both columns summing
    // to one. Row 5, the last, holds the title odds that the tests vary.
    void setTitleRow(const PlayoffTable::value_type& row) {
        details.setPlayoffProjections({{}, {}, {}, {}, {{0.3336, 0.5}, {0.3336, 0.25}, {0.3328, 0.25}}, row});
    }

    // Empties the recorder first, so entry 0 is the chart just asked for. The reference points
    // into the recorder, and the next call replaces its contents; a caller that needs the data
    // longer copies it.
    const RecordingUtility::Probe& probe(const QString& area, int index, int week, const QString& playerID = {}) {
        utility.forget();
        details.populateProbe(area, index, 0, Week{week}, playerID);
        return utility.probes.at(0);
    }

    LeagueDetails& details = model.details;
};

// Absence has two forms. A week without any basic points reads as 0, but once team 1 has some,
// team 0 reads as NaN in that same week. Points stored under the flag true are likewise not found
// under false.
TEST_F(LeagueDetailsTest, WhatWasNeverStoredReadsAsAbsent) {
    details.setBasicTeamFantasyPoints(Week{2}, 1, 80);
    details.setFantasyPoints(0, Week{2}, 3, true, 7);

    EXPECT_EQ(details.getBasicTeamFantasyPoints(Week{3}, 1), 0);
    for (const double absent :
         {details.getBasicTeamFantasyPoints(Week{2}, 0), details.getWinProb(9, Week{2}, 0),
          details.getFantasyPoints(0, Week{2}, 3, false), details.getTeamFantasyPoints(0, Week{-4}),
          details.getPlayoffProjection(Week{NEXT_YEAR_WEEK}, 0, 0)})
        EXPECT_TRUE(std::isnan(absent));
    EXPECT_EQ(details.getWinDistribution(-1), nullptr);
}

// Week 1 is played and weeks 2 and 3 are expected. A has 1.5 wins plus twice 0.875, or 3.25, and
// 100 + 180 = 280 points. B has no result in week 1 and gets 178 from the two expected weeks.
TEST_F(LeagueDetailsTest, TotalsJoinThePlayedWeeksWithTheExpectedOnes) {
    EXPECT_EQ(details.getWinProbByMatchup(0, 2, Week{2}), 0.125);
    EXPECT_EQ(details.getTotalWins(0), 1.5 + 2 * (0.75 + 0.125));
    EXPECT_EQ(details.getTotalFantasyPoints(0), 100 + 2 * 90);
    EXPECT_EQ(details.getTotalFantasyPoints(1), 2 * 89);
    EXPECT_EQ(details.getTotalVictoryPoints(0), 0);
    EXPECT_THAT(details.getLastResult(), ElementsAre(0.5, 0.25, 0.25));
}

// A sum may miss one by 0.00001 but not by 0.000011. The row also needs exactly one number for
// each of the three real teams, so an entry for the pseudo-team makes it unsound.
TEST_F(LeagueDetailsTest, TheTitleOddsOfTheRealTeamsMustSumToOne) {
    const std::pair<PlayoffTable::value_type, bool> cases[] = {{{{0.99999}, {0}, {0}}, true},
                                                               {{{1.00001}, {0}, {0}}, true},
                                                               {{{0.999989}, {0}, {0}}, false},
                                                               {{{1}, {0}, {0}, {0}}, false},
                                                               {{{1}, {0, 0}, {0}}, false},
                                                               {{{1}, {std::nan("")}, {0}}, false},
                                                               {{}, false}};
    for (const auto& [row, isSound] : cases) {
        setTitleRow(row);
        EXPECT_EQ(details.check(), isSound) << testing::PrintToString(row);
    }
    EXPECT_THAT(utility.messageIDs, IsEmpty());
}

// Sound results also produce a message, LD-018, and diagnostic() returns false in all of these
// cases. Clearing everything breaks many rules at once, yet a single message comes out.
TEST_F(LeagueDetailsTest, TheDiagnosticReportsTheEarliestFault) {
    const struct {
        std::function<void()> damage;
        const char* id;
        QStringList params;
    } cases[] = {
        {[] {}, "LD-018", {}},
        {[&] { details.clear(); }, "LD-014", {"0", "A", "2", "0", "16"}},
        {[&] { details.setFinalStarterDists(1, Week{3}, 0, HALF); }, "LD-017", {"0", "B", "3", "0.5"}},
        {[&] { details.setTeamTotalDists(2, Week{2}, HALF); }, "LD-013", {"C", "2", "0.5"}},
        {[&] { details.setWinProb(2, Week{3}, 1, 1.5); }, "LD-010", {"C", "3", "2", "1.5"}},
        {[&] { details.setWinProb(1, Week{2}, 0, 0.5); }, "LD-011", {"A", "B", "2", "0", "0.75", "0.5"}},
        {[&] { details.setWinDistribution(1, HALF); }, "LD-009", {"B", "0.5"}},
        {[&] { details.setPlayoffProjections({}); }, "LD-001", {}},
        {[&] { setTitleRow({}); }, "LD-002", {"5"}},
        {[&] { setTitleRow({{1}}); }, "LD-003", {"5", "1", "3"}},
        {[&] {
             setTitleRow({{1}, {}, {0}});
         },
         "LD-004",
         {"5", "B"}},
        {[&] {
             setTitleRow({{1}, {0, 0}, {0}});
         },
         "LD-005",
         {"5", "B", "2"}},
        {[&] {
             setTitleRow({{1}, {1}, {0}});
         },
         "LD-006",
         {"5", "2"}},
    };
    // The order matters: restore the sound results, empty the recorder, then do the damage. The
    // message list is asserted before errors[0] is read.
    for (const auto& [damage, id, params] : cases) {
        fill();
        utility.forget();
        damage();
        EXPECT_FALSE(details.diagnostic());
        ASSERT_THAT(utility.messageIDs, ElementsAre(id));
        EXPECT_EQ(utility.errors[0].params, params) << id;
    }
}

TEST_F(LeagueDetailsTest, EachAreaAndIndexHasItsChart) {
    // The starter charts need a row of bin values, even one of zeros.
    model.projections.setBinValues(0, {});
    const std::tuple<const char*, int, int, const char*> cases[] = {
        {"HOME", 0, 0, "H-001"}, {"HOME", 2, 0, "H-003"}, {"HOME", 4, 0, "H-005"}, {"SB", 0, 2, "SB-001"},
        {"SB", 1, 2, "H-003"},   {"RS", 1, 0, "RS-003"},  {"RS", 2, 2, "RS-004"},  {"RS", 2, 0, "RS-005"},
        {"PO", 0, 4, "PO-001"},  {"PO", 2, 4, "PO-003"},  {"PO", 2, 0, "PO-004"}};
    for (const auto& [area, index, week, id] : cases)
        EXPECT_EQ(probe(area, index, week).id, id);

    // An unknown index or area is passed over without adding a chart.
    utility.forget();
    details.populateProbe("HOME", 5, 0, Week{2});
    details.populateProbe("XX", 0, 0, Week{2});
    EXPECT_THAT(utility.probes, IsEmpty());
}

TEST_F(LeagueDetailsTest, TheHomeSeedingChartNeverShowsMoreThan100Percent) {
    const ProbeDataSet home = probe("HOME", 1, 0).data;
    EXPECT_THAT(home.xData(), ElementsAre(1, 2));
    EXPECT_THAT(home.yData(), ElementsAre(ElementsAre(0.334, 0.5), ElementsAre(0.333, 0.25), ElementsAre(0.333, 0.25)));
    EXPECT_THAT(home.info, ElementsAre("A has a 83.4% probability of going to the playoffs."));
    EXPECT_EQ(probe("PO", 1, 0).data.yData()[1][0], 0.334);
}

TEST_F(LeagueDetailsTest, RegularSeasonChartsNameTheLeader) {
    // A played week has no distributions to draw, but its chart still labels all four teams, the
    // pseudo-team included.
    const ProbeDataSet played = probe("RS", 1, 1).data;
    EXPECT_THAT(played.yData(), IsEmpty());
    EXPECT_THAT(played.yLabels, SizeIs(4));
    EXPECT_EQ(played.info[0], "C obtained the most fantasy points, a total of 120.3.");
    EXPECT_THAT(probe("RS", 1, 2).data.info,
                ElementsAre("A is projected to obtain the most fantasy points, a total of 90.0."));

    // The values run from -2 to 13 over 16 bins. Negative wins are left out of the chart, so it
    // starts at 0 and keeps 14 points.
    BinValues wins{};
    std::iota(wins.begin(), wins.end(), -2.0);
    details.setWinBinValues(wins);
    const ProbeDataSet record = probe("RS", 0, 0).data;
    EXPECT_EQ(record.xData().front(), 0);
    EXPECT_THAT(record.yData(), testing::Each(SizeIs(14)));
}

TEST_F(LeagueDetailsTest, AStartersChartTakesTheInjuryChanceOutOfHisBasicDistribution) {
    model.projections.setBinValues(0, {0, 0.54, 1.26});
    model.projections.setPlayerProbDist("7", 3, {0.625, 0.375});
    model.projections.setPlayerProbZero("7", 3, 0.5);

    const ProbeDataSet chart = probe("SB", 0, 3, "7").data;
    ASSERT_THAT(chart.yData(), SizeIs(4));
    EXPECT_EQ(chart.yData()[0][0], 0.25);
    EXPECT_EQ(chart.yData()[0][1], 0.75);
    EXPECT_EQ(chart.yData()[1][1], 0.375);
    EXPECT_EQ(chart.xData()[2], 1.3);
    EXPECT_THAT(probe("SB", 0, 2, "7").data.yLabels, ElementsAre("Accuracy Adjusted"));
}

} // namespace
} // namespace tessellor
