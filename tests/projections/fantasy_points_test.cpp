/*
 * Checks the conversion of projected stats to fantasy points, rule by rule and then for a whole
 * sample league. Converter keeps its rules in static state, read from the league by
 * InitScoringRules(), so each change to the league's rules needs clear() and a new initialisation
 * before it counts. pointsOfRule() goes through that sequence for a single rule, which lets the
 * result show exactly which stats the rule reads.
 */
#include "support/projections/projections_test.h"

namespace tessellor {
namespace {

using Converter = ConvertProjectedStatsToFPs;

class FantasyPoints : public ProjectionsTest {
protected:
    /// What one point for a single rule makes of the stats 0, 1, 4, 9...: no two terms give the same.
    double pointsOfRule(ScoringRule::Group group, const QString& rule, const QString& sport = "NFL", int stats = 48) {
        league.clear();
        const int position = league.addPosition({"X", ScoringRule::TYPES[group]});
        for (int other = 0; other < ScoringRule::GROUP_COUNT; ++other) {
            std::vector<double> values(ScoringRule::RULE_SETS[other].size());
            // An unknown rule name gives index -1, and at() then throws instead of writing outside
            // the vector.
            if (other == group)
                values.at(ScoringRule::RULE_SETS[group].indexOf(rule)) = 1;
            league.setScoringRulePoints(other, position, values);
        }
        Converter::clear();
        Converter::InitScoringRules();
        std::vector<double> squares;
        // Stat i has the value i * i, so a result can be traced back: 196 is stat 14, and 25 - 36
        // is stat 5 minus stat 6.
        for (int i = 0; i < stats; ++i)
            squares.push_back(i * i);
        return Converter::convertProjectedStatsToFPs(sport, position, squares);
    }
};

TEST_F(FantasyPoints, EachRuleReadsItsOwnStats) {
    using enum ScoringRule::Group;
    // Some rules are differences or ratios. "Blocked Field Goal" is stat 8 minus stat 9, because
    // stat 9 is the blocked punts; "Completion Percentage" is stat 2 divided by stat 1.
    const std::vector<std::tuple<ScoringRule::Group, const char*, double>> cases = {
        {PASSING, "Completion Percentage", 4.0 / 1},
        {PASSING, "350-399 Yard Game", 25 - 36},
        {PASSING, "Lost Fumble", 14 * 14},
        {RUSHING, "Yards Per Carry", 256.0 / 225},
        {RUSHING, "40-49 Yard Touchdown", 22 * 22 - 23 * 23},
        {RECEIVING, "Yards Per Reception", 28.0 * 28 / (26 * 26)},
        {RECEIVING, "200+ Yard Game", 31 * 31},
        {KICKING, "Missed Point After Touchdown", 47 * 47},
        {TEAM_DEFENSE, "Blocked Punt", 81},
        {TEAM_DEFENSE, "Blocked Field Goal", 64 - 81},
        {TEAM_DEFENSE, "550+ Yards Allowed", 28 * 28},
        {TEAM_DEFENSE, "0 Game Points Allowed", 30 * 30},
        {DEFENSIVE_PLAYER, "Safety", 100},
        {COACH, "Points Scored", 4},
    };
    for (const auto& [group, rule, points] : cases)
        EXPECT_DOUBLE_EQ(pointsOfRule(group, rule), points) << rule;
}

TEST_F(FantasyPoints, OtherSportsScoreFromTheFirstStat) {
    // With four stats the 9 comes from the last one, stat 3. For MLB 144 is stat 12, again the
    // last of those given.
    EXPECT_EQ(pointsOfRule(ScoringRule::DEFENSIVE_PLAYER, "Sack", "NHL", 4), 9);
    EXPECT_EQ(pointsOfRule(ScoringRule::DEFENSIVE_PLAYER, "Sack", "MLB"), 0);
    EXPECT_EQ(pointsOfRule(ScoringRule::PASSING, "Fumble", "MLB", 13), 144);
    EXPECT_EQ(pointsOfRule(ScoringRule::PASSING, "Fumble", "NBA"), 0);
}

TEST_F(FantasyPoints, AnythingMissingScoresNothing) {
    // One stat fewer than the 48 used elsewhere, and nothing is scored. The call also leaves the
    // league with one point per passing yard at position 0, on which the rest of this test relies.
    EXPECT_EQ(pointsOfRule(ScoringRule::PASSING, "Yard", "NFL", 47), 0);
    std::vector<double> stats(48);
    stats[3] = 100;
    EXPECT_EQ(Converter::convertProjectedStatsToFPs("NFL", 0, stats), 100) << "no attempts, but no NaN either";
    // A single NaN makes the whole result 0, even though the 100 yards are still there.
    stats[40] = NaN;
    EXPECT_EQ(Converter::convertProjectedStatsToFPs("NFL", 0, stats), 0);

    // One group without any points makes the position score 0. Between clear() and
    // InitScoringRules() there are no rules at all, so converting throws.
    league.setScoringRulePoints(ScoringRule::KICKING, 0, {});
    Converter::clear();
    EXPECT_THROW(Converter::convertProjectedStatsToFPs("NFL", 0, stats), std::out_of_range);
    Converter::InitScoringRules();
    EXPECT_EQ(Converter::convertProjectedStatsToFPs("NFL", 0, std::vector<double>(48, 1)), 0);
}

TEST_F(FantasyPoints, TheSampleLeagueScoresWhatItsGeneratorExpects) {
    load();
    EXPECT_TRUE(league.check(LeagueConfiguration::AS_ERROR));
    Converter::InitScoringRules();
    for (int index = 0; index < std::ssize(season.players()); ++index) {
        const StatVector stats = projectionServices.blendedProjections.blendedProjections().at(idOf(index))[7];
        const double points =
            Converter::convertProjectedStatsToFPs("NFL", league.getPlayer(idOf(index))->positionID, stats);
        // The first stat holds the sample's own total, which the rules must reproduce up to
        // rounding. The generator's expectation is looser, within a fifth.
        ASSERT_NEAR(points, stats[0], 0.03);
        ASSERT_NEAR(points, season.expectedPoints(index, 7), 0.2 * points);
    }

    // The ends of the season and the weeks around its close, each loaded afresh.
    for (const int week : {-1, 1, 15, 16, 17}) {
        load({.week = week});
        EXPECT_TRUE(league.check(LeagueConfiguration::AS_ERROR)) << week;
    }
    loadDraft(28);
    EXPECT_TRUE(league.check(LeagueConfiguration::AS_ERROR));
    EXPECT_THAT(utility.messageIDs, testing::IsEmpty());
}

} // namespace
} // namespace tessellor
