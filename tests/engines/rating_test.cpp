/*
 * Checks the grades, the breakdown of a team's season by slot and week, and the summary of what
 * waivers and trades could add. The fixture evaluates the league before it runs the rating, whose
 * figures are then compared with the title odds and win probabilities of that evaluation. The
 * rating comes back by reference, so a test that goes on to search for waivers reads the new gains
 * through the reference it already holds.
 */
#include "league/services/display_formats.h"
#include "support/engines/engines_test.h"

namespace tessellor {
namespace {

using testing::ElementsAre;
using namespace SamplePositionID;

TEST(Grades, AverageIsACAndABetterChanceNeverGetsAWorseGrade) {
    for (const double fairShare : {1.0 / 12, 0.5, 0.8}) {
        EXPECT_EQ(gradeOf(fairShare, fairShare), "C");
        QStringList grades;
        // Neighbouring repeats are collapsed, so a grade that came back after a better one would
        // add an element and fail the match. The sweep also shows that all six grades can be
        // reached, even for a fair share of 0.8, where little room is left above average.
        for (int perMille = 0; perMille <= 1000; ++perMille) {
            const QString grade = gradeOf(perMille / 1000.0, fairShare);
            if (grades.empty() || grades.back() != grade)
                grades.push_back(grade);
        }
        EXPECT_THAT(grades, ElementsAre("F", "D-", "D", "C", "B", "A"));
    }
}

class Rating : public EnginesTest {
protected:
    const TeamRating& rate() {
        calculate();
        calculator.run();
        return calculator.getTeamRating();
    }

    StaticSeasonCalculator::Scorvin& calculator = engines.rating;
};

TEST_F(Rating, BreaksTheSeasonDownBySlotAndWeek) {
    load();
    // Gives team 0 a second opponent in week 8, which is what adds the last two rows, 12 and 13.
    league.setMatchup(8, 6, {0, 11});
    for (const QString& quarterback : playersOf(0, QB))
        league.removePlayerFromTeam(0, quarterback);
    const TeamRating& rating = rate();

    QStringList labels;
    for (const BreakdownRow& row : rating.weeklyRanks)
        labels.push_back(row.label);
    EXPECT_THAT(labels,
                ElementsAre("QB", "RB (1)", "RB (2)", "WR (1)", "WR (2)", "TE", "RB | WR | TE", "K", "DEF-ST",
                            "Your Rank", "Opponent Rank", "Win Probability", "Opponent Rank", "Win Probability"));

    const std::vector<BreakdownCell>& quarterback = rating.weeklyRanks[0].cells;
    EXPECT_TRUE(quarterback[5].isEmpty());
    // Without a quarterback the team ranks last of twelve, in a single week as in both totals.
    for (const int column : {6, BreakdownColumn::regularSeasonTotal(), BreakdownColumn::playoffTotal()})
        EXPECT_EQ(quarterback[column].text, "12");
    EXPECT_LT(rating.weeklyPointsOverAverage[0].cells[9].value, 0);
    EXPECT_TRUE(rating.regularSeasonStarters.weak.startsWith("QB"));
    EXPECT_TRUE(rating.advice.startsWith("Look for help at QB,"));

    const std::vector<BreakdownCell>& wins = rating.weeklyRanks[11].cells;
    // Column 9 holds week 9, in percent, whereas the league's own figure is a fraction.
    EXPECT_DOUBLE_EQ(wins[9].value, 100 * LeagueDetails::instance().getWinProb(0, Week{9}, 0));
    EXPECT_TRUE(wins[BreakdownColumn::ofWeek(17)].text.endsWith('%'));
    EXPECT_TRUE(wins[BreakdownColumn::regularSeasonTotal()].isEmpty());
    EXPECT_FALSE(rating.weeklyRanks[13].cells[8].isEmpty());
    // The second opponent exists in week 8 alone, so his row is blank a week later.
    EXPECT_TRUE(rating.weeklyRanks[13].cells[9].isEmpty());
    EXPECT_TRUE(rating.overall.text.contains(CompressNumberForUI::convertNumberToString(100 * titleOdds()[0]) + '%'));
}

TEST_F(Rating, CopesWithoutPlayoffsAndAfterTheRegularSeason) {
    load({.playoffTeams = 1});
    EXPECT_FALSE(rate().playoffs);
    EXPECT_EQ(calculator.getTeamRating().regularSeason.grade, "");

    load({.week = 16});
    calculate();
    for (int team = 0; team < league.numOfTeams(); ++team) {
        const TeamRating rating = TeamRating::of(team);
        // Joined, the two texts are empty only if both are: no regular season is left to name
        // starters for.
        EXPECT_EQ(rating.regularSeasonStarters.strong + rating.regularSeasonStarters.weak, "");
        EXPECT_EQ(rating.overall.grade == "F", titleOdds()[team] == 0);
        EXPECT_FALSE(rating.playoffs.value().text.contains("NaN"));
    }
}

TEST_F(Rating, SumsUpWhatWaiversAndTradesCouldDo) {
    // Plays the page's part: each progress notice is passed back to the calculator, which updates
    // its summary from it.
    utility.reactions["updateDropAnalysisProgress:SCORVIN"] = [&] { calculator.updateDropAnalysisProgress(); };
    utility.reactions["updateWaiverRecommendationsProgress:SCORVIN"] = [&] {
        calculator.updateWaiverRecommendationsProgress();
    };
    load();
    const TeamRating& rating = rate();
    // Every look at the clock now costs 200ms, so the analysis can't finish within the call that
    // starts it.
    platform.clock.setCostOfReading(200ms);
    calculator.startWaiverAnalysis(PageTag::SCORVIN);
    EXPECT_FALSE(calculator.waiverAnalysisCompleted());
    finishRun();

    ASSERT_TRUE(calculator.waiverAnalysisCompleted());
    const std::vector<WaiverMoves>& rounds = engines.waiverFinder.finalRecommendedRounds();
    ASSERT_EQ(rating.waiverGains.size(), std::ssize(rounds));
    EXPECT_EQ(rating.waiverGains.at(0), CompressNumberForUI::convertNumberToString(100 * rounds[0][0].gain));
    EXPECT_GE(rating.totalWaiverGain.toDouble(), rating.waiverGains[0].toDouble());

    league.setLeagueProvider(LeagueProvider::CBS);
    calculator.startWaiverAnalysis(PageTag::SCORVIN);
    finishRun();
    EXPECT_THAT(rating.waiverGains, ElementsAre(rating.totalWaiverGain));

    calculator.startTradeFinder();
    finishRun();
    // One for one, 18 players against 18 on each of 11 rivals: 3564 trades.
    EXPECT_EQ(engines.tradeFinder.numberPossibleTrades()[0], 18 * 18 * 11);
    EXPECT_EQ(utility.count("onTradeFinderCompleted"), 1);
}

} // namespace
} // namespace tessellor
