/*
 * Checks how scoring rules written as event, range and points become points of the league's own
 * items. Tests hand applyScoring() blocks of rules with the positions they are for, then read the
 * items of a position back and compare the returned list of rules that reached no item. The
 * fixture's league carries the state between the two steps.
 */
#include "sites/mfl/scoring.h"
#include "sites/mfl/scoring_table.h"
#include "sites/scoring_vector.h"
#include "support/league/league_test.h"
#include "support/sites/league_summary.h"

namespace tessellor::mfl {
namespace {

class MflScoring : public LeagueTest {
protected:
    // TE, LB and KR are absent on purpose of the tests that name them, and names such as TMWR and
    // DE+DT show how a rule finds a position spelled differently.
    MflScoring() {
        for (const char* name : {"QB", "TMQB", "RB", "TMWR", "PK"})
            league.addPosition({name, PositionType::OFFENSIVE_PLAYER});
        league.addPosition({"Def", PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER});
        league.addPosition({"DE+DT", PositionType::DEFENSIVE_PLAYER});
        league.addPosition({"Coach", PositionType::COACH});
        league.addPosition({"XX", "unknown"});
    }
};

// Points may be flat ("3"), per unit ("*0.04") or for a number of units ("1/25"). Where a rule and
// an item cover different ranges the result is an average: a field goal of 40 to 49 yards at 1/10
// is worth 4.0 to 4.9, so 4.45. A flat 3 on top of 1/25 is expected as 3 - 0.04 = 2.96.
TEST_F(MflScoring, EachFormOfRuleIsSpreadOverItsItems) {
    const struct {
        const char* position;
        std::vector<ScoringRuleText> rules;
        std::map<int, double> items;
    } cases[] = {
        {"QB", {{"PY", "0-999", "1/25"}}, {{2, 0.04}}},
        {"QB", {{"PY", "0-999", "*0.04"}}, {{2, 0.04}, {3, -0.04}, {4, -0.04}, {5, -0.04}}},
        {"QB", {{"PY", "0-999", "2/50"}}, {{2, 5.0 / 299}, {3, 7}, {4, 2}, {5, 3}}},
        {"RB", {{"RY", "0-999", "6/100"}}, {{17, 6}, {19, 6}}},
        {"QB", {{"PY", "0-999", "1/25"}, {"PY", "300-999", "3"}}, {{2, 0.04}, {3, 2.96}, {4, 2.96}, {5, 2.96}}},
        {"QB", {{"PS", "40-49", "2"}, {"PS", "50-99", "3"}}, {{8, 2}, {9, 150.0 / 51}}},
        {"QB", {{"#P", "0-99", "4"}}, {{7, 4.0 / 3}, {8, 4.0 / 3}, {9, 4.0 / 3}}},
        {"QB", {{"PCP", "60.5-100", "5"}}, {{0, 40 * (10.0 / 161) / 101}}},
        {"RB", {{"CC", "0-99", "/single"}}, {{26, 1}}},
        {"PK", {{"FG", "0-39", "3"}, {"FG", "40-49", "1/10"}, {"FG", "50-99", "5"}}, {{40, 3}, {41, 4.45}, {42, 5}}},
        {"Def", {{"TPA", "0-0", "10"}, {"TYA", "0-149", "5"}}, {{28, 10}, {19, 5}, {20, 2.5}}},
        {"Def", {{"SK", "0-99", "2/3"}}, {{1, 0.2}}},
        {"Coach", {{"DIF", "-50-50", "1"}, {"W", "1-1", "3"}}, {{2, 2}, {0, 3.0 / 18}}},
        {"Coach", {{"DIF", "-10--5", "*2"}}, {{2, 12.0 / 101}}},
        // Nothing of these can be used.
        {"QB", {{"PY", "0-999", "1/0"}, {"#P", "0-9", "six"}, {"IN", "0-9", "*x"}, {"??", "0-9", "1"}}, {}},
        {"QB", {{"PY", "0-999", "2/99999999999"}, {"#P", "50-99", "4"}}, {}},
    };
    for (const auto& [position, rules, items] : cases) {
        SCOPED_TRACE((rules[0].event + ' ' + rules[0].range + ' ' + rules[0].points).toStdString());
        // One league serves all rows, so each call has to replace the points that the row before
        // gave the position.
        applyScoring(league, {{{position}, rules}});
        expectItems(position, items);
    }
}

// A rule is named once, where it first appears, even if it occurs twice as INC does. Positions
// that the league lacks are left out of the brackets, a rule without an event is not named, and
// neither is one whose block has just KR and XX.
TEST_F(MflScoring, NamesTheRulesThatReachNoItem) {
    const QStringList uncounted = applyScoring(league, {{{"QB", "RB"},
                                                         {{"PY", "0-999", "1/25"},
                                                          {"INC", "0-99", "*-1"},
                                                          {"1R", "0-99", "*0.5"},
                                                          {"INC", "0-99", "*-2"},
                                                          {"#P", "50-99", "4"},
                                                          {"IN", "0-9", "*x"},
                                                          {"", "0-9", "1"}}},
                                                        {{"DT"}, {{"TKL", "0-99", "1"}, {"TK", "0-99", "1"}}},
                                                        {{"QB", "LB"}, {{"AS", "0-99", "1"}, {"KY", "0-999", "0.1"}}},
                                                        {{"KR", "XX"}, {{"FD", "0-99", "1"}}}});
    EXPECT_EQ(uncounted, QStringList({"INC (QB/RB)", "1R (QB/RB)", "#P (QB/RB)", "IN (QB/RB)", "TKL (DT)", "KY (QB)"}))
        << "kick return yards are the offence's too, but the league has no linebackers to tackle";
    expectItems("QB", {{2, 0.04}});
}

// WR is named because the league has TMWR. #KT stands in two blocks and is still one entry, which
// gathers the positions of both.
TEST_F(MflScoring, ReturnTouchdownsOfTheOffenceAreNamedWhereTheTeamDefenceCountsThem) {
    const QStringList uncounted = applyScoring(
        league, {{{"QB", "RB", "WR", "TE"}, {{"#UT", "0-99", "6"}, {"#KT", "0-99", "6"}, {"PY", "0-999", "1/25"}}},
                 {{"Def"}, {{"#UT", "0-99", "*6"}}},
                 {{"PK", "TE"}, {{"#KT", "0-99", "6"}}}});
    EXPECT_EQ(uncounted, QStringList({"#UT (QB/RB/WR)", "#KT (QB/RB/WR/PK)"})) << "the league has no TE";
    expectItems("Def", {{11, 6}});
    expectItems("QB", {{2, 0.04}});
}

// Def counts these touchdowns itself, so it gets the points and is missing from the names, though
// it shares the block with the offence.
TEST_F(MflScoring, ReturnTouchdownsOfABlockWithTheTeamDefenceAreNamedForTheOffence) {
    const std::vector<PositionRules> blocks{
        {{"QB", "RB", "WR", "TE", "Def"}, {{"#UT", "0-99", "*6"}, {"#KT", "0-99", "*6"}, {"SK", "0-99", "*1"}}}};
    EXPECT_EQ(applyScoring(league, blocks), QStringList({"#UT (QB/RB/WR)", "#KT (QB/RB/WR)"}));
    expectItems("Def", {{1, 1}, {11, 6}, {13, 6}});

    league.clear();
    for (const char* name : {"QB", "RB"})
        league.addPosition({name, PositionType::OFFENSIVE_PLAYER});
    EXPECT_EQ(applyScoring(league, blocks), QStringList({"#UT (QB/RB)", "#KT (QB/RB)"})) << "a league without Def";
}

// QB is listed twice and gets the rule twice, 2 + 2 = 4. WR reaches TMWR and DT reaches DE+DT, but
// QB does not reach TMQB. XX has a type without items, so there are no points to look up.
TEST_F(MflScoring, ABlockReachesThePositionsThatItNames) {
    applyScoring(league, {{{"QB", "QB", "WR", "XX", "TE"}, {{"P2", "0-9", "*2"}}}, {{"DT"}, {{"SK", "0-9", "*3"}}}});

    expectItems("QB", {{6, 4}});
    expectItems("TMQB", {});
    expectItems("TMWR", {{6, 2}});
    expectItems("DE+DT", {{3, 3}});
    expectItems("Def", {});
    EXPECT_EQ(league.getScoringRulePoints(ScoringRule::PASSING, league.getPositionID("XX")), nullptr);
}

// The block starts with RB, which has no rule for passing yards, so QB gets the full 3 and not the
// 2.96 that results when both rules share a block.
TEST_F(MflScoring, AGameBonusIsMeasuredAgainstTheFirstPositionOfItsBlock) {
    applyScoring(league, {{{"RB", "QB"}, {{"PY", "300-999", "3"}}}, {{"QB"}, {{"PY", "0-999", "1/25"}}}});
    expectItems("QB", {{2, 0.04}, {3, 3}, {4, 3}, {5, 3}});
}

// The sizes are written out so that a row lost or added by accident shows up here.
TEST(MflScoringTable, HasEveryRow) {
    EXPECT_EQ(scoringTable(PositionType::OFFENSIVE_PLAYER).size(), 98);
    EXPECT_EQ(scoringTable(PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER).size(), 56);
    EXPECT_EQ(scoringTable(PositionType::DEFENSIVE_PLAYER).size(), 14);
}

} // namespace
} // namespace tessellor::mfl
