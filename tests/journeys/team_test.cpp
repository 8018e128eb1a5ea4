/*
 * Checks the pages about a single team: the home page with its figures, the rating with its two
 * long analyses, and the standings during a draft. Expected figures are read from the same league
 * and result singletons that the calculation fills, then formatted with the app's own helpers and
 * compared with the text on screen. The analyses run in the background, so the tests wait for a
 * result text or ask the engines whether they still run.
 */
#include "engines/recommend_trades.h"
#include "engines/recommend_waivers.h"
#include "league/results/league_details.h"
#include "league/setup/league_configuration.h"
#include "support/journeys/journey.h"
#include "ui/shell/figure_texts.h"
#include "ui/shell/home_view.h"

#include <QRegularExpression>

namespace tessellor {
namespace {

using TeamJourney = Journey;
using testing::Contains;

TEST_F(TeamJourney, TheHomePageShowsTheResultsOfAnyTeamPicked) {
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const LeagueDetails& details = LeagueDetails::instance();
    const Week week{league.nflWeek()};
    // Checks the page against the loaded results for one team, using its first opponent of the
    // current week. A win probability is a fraction there and a percentage on screen, so 0.625 has
    // to read "62.5%".
    const auto expectFiguresOf = [&](int team) {
        const int opponent = league.getTeamMatchups(week.index, team).at(0);
        EXPECT_EQ(text("myTeamName"), league.getTeam(team)->name + " Win Probabilities");
        EXPECT_EQ(text("winChampionship"), chanceText(details.getLastResult()[team]));
        EXPECT_EQ(text("projFP"), oneDecimal(details.getBasicTeamFantasyPoints(week, team)));
        EXPECT_EQ(text("weekWin"), oneDecimal(100 * details.getWinProbByMatchup(team, opponent, week)) + '%');
        EXPECT_THAT(texts("vsTeam"), Contains(league.getTeam(opponent)->name));
        EXPECT_TRUE(shows(league.getPlayer(details.getInitRoster(team).at(0).playerID)->name));
    };

    tap("Rosters");
    // Two teams in a row show that the figures follow the second pick too and do not stay with the
    // first.
    for (const int team : {11, 4}) {
        pick("teamPicker", league.getTeam(team)->name);
        expectFiguresOf(team);
    }
    // The tab drops the picked team: after team 4 the page is back at the user's own.
    tap("tabs/Home");
    expectFiguresOf(league.myTeamID());
}

TEST_F(TeamJourney, TheRatingShowsGradesAdviceAndGridAndFinishesBothAnalyses) {
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    chooseFromMenu("lblScorvin");
    EXPECT_EQ(text("txtTeamName"), "Harbor Hawks");
    EXPECT_TRUE(shows("Overall: " + text("overallGrade")));
    EXPECT_NE(text("lblFocusForImprovement"), "");
    // A grade keeps its explanation folded away until its toggle is tapped.
    EXPECT_FALSE(isShown("grade.0.text"));
    tap("grade.0.toggle");
    EXPECT_TRUE(text("grade.0.text").contains("chance to win the league"));
    EXPECT_THAT(texts("breakdown"), testing::IsSupersetOf({"Wk6", "Playoff Total", "QB", "Win Probability"}));

    // "a 8.18% chance" reads wrong, and so would "an 18.2%" for most numbers: the figure goes where no article is.
    tap("grade.1.toggle");
    // The pattern finds "a" or "an" directly before a digit. The text is passed on to the failure
    // message, since the figures in it depend on the calculation.
    for (const char* grade : {"grade.0.text", "grade.1.text"})
        EXPECT_FALSE(text(grade).contains(QRegularExpression(R"(\ban? \d)"))) << qPrintable(text(grade));

    tap("waiverAnalysis/start");
    waitForText("Tessellor's Waiver Recommendations tool found");
    // Only the rounds that improve something are counted and listed.
    const QString waivers = text("waiverAnalysis/result");
    const QRegularExpressionMatch rounds = QRegularExpression(R"(found (\d+) rounds? )").match(waivers);
    // Has to stop the test here, as without a match there is no number of rounds to compare with.
    ASSERT_TRUE(rounds.hasMatch()) << qPrintable(waivers);
    // Each listed round carries one percent sign, and a text with several rounds has one more:
    // three rounds make four signs, a single round makes just one.
    EXPECT_EQ(waivers.count('%') - (rounds.captured(1) == "1" ? 0 : 1), rounds.captured(1).toInt());
    EXPECT_FALSE(waivers.contains(QRegularExpression(R"(\b0(\.0+)?%)"))) << qPrintable(waivers);

    tap("tradeAnalysis/start");
    waitForText("good trading partner");
    // The finder offers at most two players a side.
    EXPECT_FALSE(text("tradeAnalysis/result").contains("3x3"));
    // The first analysis can be started again once both have finished.
    EXPECT_TRUE(isEnabled("waiverAnalysis/start"));
}

TEST_F(TeamJourney, BackLeavesTheRatingForWhereItWasOpenedAndItsResultsLastAsLongAsTheLeague) {
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    tap("tabs/Lineup");
    chooseFromMenu("lblScorvin");
    tap("waiverAnalysis/start");
    waitForText("Tessellor's Waiver Recommendations tool found");
    tap("tradeAnalysis/start");
    waitForText("good trading partner");
    // Kept to be compared word for word after leaving the page and coming back.
    const QString waivers = text("waiverAnalysis/result");
    const QString trades = text("tradeAnalysis/result");

    back();
    // The rating was opened from the lineup, so back must lead there and not to Home.
    EXPECT_EQ(homeView().getCurrentPage(), PageNumber::Lineup);
    EXPECT_TRUE(isShown("tabs"));
    tap("tabs/Home");
    chooseFromMenu("lblScorvin");
    waitFor("overallGrade");
    EXPECT_EQ(text("waiverAnalysis/result"), waivers);
    EXPECT_EQ(text("tradeAnalysis/result"), trades);
    scrollTo("tradeAnalysis/result");
    picture("rating-back-again");

    // The other page that the menu opens.
    chooseFromMenu("lblVerdexa");
    EXPECT_EQ(homeView().getCurrentPage(), PageNumber::TradeEvaluation);
    back();
    EXPECT_EQ(homeView().getCurrentPage(), PageNumber::Home);

    // A league loaded again is rated afresh.
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    chooseFromMenu("lblScorvin");
    waitFor("overallGrade");
    EXPECT_FALSE(isShown("waiverAnalysis/result") || isShown("tradeAnalysis/result"));
    back();
    EXPECT_EQ(homeView().getCurrentPage(), PageNumber::Home);
}

TEST_F(TeamJourney, AnAnalysisLeftRunningGoesOnAndShowsItsResultWhenTheRatingIsOpenedAgain) {
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    for (const char* analysis : {"waiverAnalysis", "tradeAnalysis"}) {
        chooseFromMenu("lblScorvin");
        tap(QString(analysis) + "/start");
        // Leaves without waiting for a result, which the user may do at any moment.
        back();
        EXPECT_EQ(homeView().getCurrentPage(), PageNumber::Home);
        // The page is no longer there to show a result, so the engines themselves are asked. Both
        // must be idle before the rating is opened again.
        waitUntil("the analysis to end away from the rating",
                  [] { return !RecommendTrades::instance().isRunning() && !RecommendWaivers::instance().isRunning(); });
        chooseFromMenu("lblScorvin");
        waitFor("overallGrade");
        // No further wait for the analysis: its result has to be there as soon as the rating is.
        EXPECT_NE(text(QString(analysis) + "/result"), "") << analysis;
        EXPECT_TRUE(isEnabled(QString(analysis) + "/start")) << analysis;
        scrollTo(QString(analysis) + "/result");
        picture(QString("rating-") + analysis + "-after-leaving");
        back();
    }
}

TEST_F(TeamJourney, DuringADraftTheStandingsSayThatTheirGamesWerePlayedByEmptyRosters) {
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE, 1);
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    ASSERT_EQ(league.rosterState(), RosterState::DRAFT);
    // The note checked below speaks of weeks 1 to 5, which holds only if the league stands at week
    // 6 and is still drafting.
    ASSERT_EQ(league.nflWeek(), 6);
    tap("warningDialog/continueBtn");
    // Around the user's own picks the app changes pages by itself.
    waitUntil("the standings of the draft's team page", [&] {
        if (homeView().getCurrentPage() != PageNumber::MyTeam)
            tap("tabs/My team");
        else if (!isShown("allTeams"))
            tap("view.0");
        return isShown("standingsNote");
    });
    // The site has the teams tie each game of the weeks before the draft, none of them with a player.
    EXPECT_THAT(texts("allTeams").filter("."), testing::Each(QString("2.5")));
    EXPECT_EQ(text("standingsNote"),
              "Weeks 1 to 5 were played before this league's draft, by empty rosters: these standings count those "
              "games.");

    // Without the draft the same view must not show the note.
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    tap("view.0");
    EXPECT_FALSE(isShown("standingsNote"));
}

} // namespace
} // namespace tessellor
