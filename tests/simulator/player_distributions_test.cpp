/*
 * Checks how projected points turn into a player's weekly chances, first through the noise model's
 * own numbers and then through the distributions built for a whole league. The fixture loads a
 * sample league in week 2 and follows one running back of team 0. Its tests set up statistics or
 * league settings first, then build the distributions and read the results back from the shared
 * Projections instance.
 */
#include "league/services/event_log.h"
#include "league/sport/common_modules.h"
#include "platform/numbers.h"
#include "simulator/noise_model.h"
#include "support/simulator/simulator_test.h"

#include <cmath>

namespace tessellor {
namespace {

using namespace SamplePositionID;

TEST(NoiseModel, InjuriesBuildUpAndSpreadGrowsWithTheLeadTime) {
    constexpr double INJURY = 0.0178571;
    constexpr double STAYS = 1 - 1 / 5.6666666;
    const NoiseModel preseason = NoiseModel::of(0, 2, -5, 17);
    // The chance of a zero in week 1 adds up four weekly injury chances, each further one shrunk
    // by STAYS: 0.0178571 * (1 + 0.8235 + 0.6782 + 0.5585), about 0.0547.
    EXPECT_DOUBLE_EQ(preseason.probabilityZero[1], INJURY * (1 + STAYS + STAYS * STAYS + STAYS * STAYS * STAYS));
    EXPECT_DOUBLE_EQ(preseason.accuracy, 2 * 11.11461859);
    EXPECT_DOUBLE_EQ(preseason.variance[4], 2 * 1.084221102 * 3);
    EXPECT_DOUBLE_EQ(preseason.variance[YEAR_PLUS_TWO_WEEK], 2 * 1.084221102 * 17 * std::sqrt(2));
    EXPECT_DOUBLE_EQ(preseason.probabilityZero[NEXT_YEAR_WEEK], 1 - std::pow(1 - INJURY, 8.5));

    const NoiseModel weekThree = NoiseModel::of(0, 1, 3, 17);
    // The current week carries no injury chance; the week after it carries exactly one.
    EXPECT_EQ(weekThree.probabilityZero[3], 0);
    EXPECT_EQ(weekThree.probabilityZero[4], INJURY);

    // The same sum in closed form. The weeks at risk stop growing at four, so weeks -2 and -3
    // expect the same chance, and with none at risk the power is 1 and the chance 0.
    for (const auto& [nflWeek, weeksAtRisk] : {std::pair(1, 0), {0, 2}, {-1, 3}, {-2, 4}, {-3, 4}}) {
        const double expected = INJURY * (1 - std::pow(STAYS, weeksAtRisk)) / (1 - STAYS);
        EXPECT_NEAR(NoiseModel::of(0, 1, nflWeek, 17).probabilityZero[1], expected, 1e-15) << nflWeek;
    }
}

class PlayerDistributions : public SimulatorTest {
protected:
    PlayerDistributions() {
        load({.week = 2});
        back = playersOf(0, RB).front();
    }

    Projections& projections = Projections::instance();
    QString back;
};

TEST_F(PlayerDistributions, CentreOnTheProjectionLessInjuriesAndByes) {
    buildDistributions();
    const int bye = CommonModules::getByePeriod(league.getPlayer(back)->nflTeam);
    double rest = 0;
    for (const int week : league.allFutureWeeks()) {
        const double points = projections.getPlayerFantasyPoints(back, week);
        // A projection of 12 points with a 0.05 chance of zero should centre on 12 * 0.95 = 11.4.
        const double expected = week == bye ? 0 : points * (1 - projections.getPlayerProbZero(back, week));
        EXPECT_NEAR(F10(projections.getPlayerProbDist(back, week), projections.getBinValues(RB)), expected, 0.2)
            << week;
        // Summed without the injury discount, because the season total is expected to leave it
        // out.
        rest += points;
    }
    EXPECT_EQ(projections.getPlayerProbZero(back, bye), 1);
    EXPECT_EQ(projections.getPlayerFantasyPoints(back, SEASON_TOTAL_WEEK), rest);
    EXPECT_TRUE(EventLog::instance().text().contains("\r\n" + back + ',' + numberToText(rest)));
}

TEST_F(PlayerDistributions, AGameThatIsPlayedIsCertainAndLocksTheStarter) {
    const StatVectors projected = *projectionServices.blendedProjections.getBlendedProjection(back);
    StatVectors played;
    // The index is the week: weeks 0 and 1 stay empty and week 2 gets the statistics projected for
    // week 3, so the actual points of week 2 must equal week 3's projection.
    for (const StatVector week : {StatVector(), StatVector(), projected[3]})
        played.append(week);
    projectionServices.actualStatistics.setActualStatistics(back, played);
    for (const int step : {0, 1, 2})
        simulator.playerDistributions.run("NFL", step);

    const double points = projections.getActualFantasyPoints(back, 2);
    EXPECT_EQ(points, projections.getPlayerFantasyPoints(back, 3));
    // A played game leaves no spread: the whole probability sits in the bin of the points scored.
    EXPECT_EQ(projections.getPlayerProbDist(back, 2), certainly(binOf(points, projections.getTopBinValues(RB))));
    EXPECT_TRUE(projections.isLockedStarter(back));
}

TEST_F(PlayerDistributions, ACopyIsLikeThePlayerAndAKeeperLeagueLooksTwoSeasonsAhead) {
    Player copy = *league.getPlayer(back);
    copy.playerID = back + "_oos_1_inst_2";
    league.setPlayer(copy.playerID, copy);
    league.setIsKeeperLeague(true);
    buildDistributions();

    for (const int week : {3, NEXT_YEAR_WEEK, YEAR_PLUS_TWO_WEEK}) {
        // Without this check, two empty distributions would pass as equal below.
        EXPECT_NE(projections.getPlayerProbDist(back, week), ZERO_DIST);
        EXPECT_EQ(projections.getPlayerProbDist(copy.playerID, week), projections.getPlayerProbDist(back, week));
        EXPECT_EQ(projections.getPlayerFantasyPoints(copy.playerID, week),
                  projections.getPlayerFantasyPoints(back, week));
    }
}

} // namespace
} // namespace tessellor
