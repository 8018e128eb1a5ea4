// The start-up run and the draft updater on leagues that really come from the site.

#include "local_server/mfl/mfl_stand_in.h"
#include "support/app/app_test.h"
#include "support/app/scripted_site.h"
#include "support/sites/sample_league_check.h"
#include "support/sites/site_test.h"

namespace tessellor {
namespace {

using testing::IsEmpty;

const QString& MFL = LeagueProvider::MY_FANTASY_LEAGUE;

// Runs each of its tests once per week of the suite below, with a local server set up for that
// week.
class MyFantasyLeagueRun : public AppTest, public testing::WithParamInterface<int> {
protected:
    MyFantasyLeagueRun() : AppTest(cheapServerOptions(GetParam())) {}

    // Both members refer into the local server of the base class. That works because a base is
    // constructed before the members of the derived class.
    const SampleSeason& season = localServer.world().season();
    local::MflStandIn& site = localServer.site<local::MflStandIn>();
};

TEST_P(MyFantasyLeagueRun, GivesTheTitleOddsOfTheSampleLeagueItself) {
    ASSERT_TRUE(open(MFL));
    EXPECT_THAT(utility.messageIDs, IsEmpty());
    // Copied, because the second open() below leaves its own result in the same place.
    const std::vector<double> odds = details.getLastResult();

    // Has to stay in scope until the second open() is through, as it supplies the same league
    // without the detour through the site's answers.
    const ScriptedSite direct(MFL, season, site.league());
    ASSERT_TRUE(open(addSlot(SiteCode::MFL, "1:1")));
    EXPECT_THAT(odds, testing::Pointwise(testing::DoubleNear(1e-4), details.getLastResult()));
}

TEST_P(MyFantasyLeagueRun, TheRostersFollowTheDraftToItsEnd) {
    ASSERT_TRUE(open(SiteWorld::slotsOf(MFL).at(1)));
    platform.scheduler.advance(1h);

    // Makes sure that the hour was enough. Rosters that agree in the middle of a draft would prove
    // nothing about its end.
    ASSERT_FALSE(site.draft().league().isDrafting());
    SampleLeagueCheck{season, site.draft().league()}.expectRosters();
    EXPECT_THAT(utility.messageIDs, IsEmpty());
}

// The test names end in the index of the value, not in the week: /0 is week -1, before the season,
// and /1 is week 6.
INSTANTIATE_TEST_SUITE_P(Weeks, MyFantasyLeagueRun, testing::Values(-1, 6));

using MyFantasyLeagueAnswers = AppTest;

TEST_F(MyFantasyLeagueAnswers, AnErrorForThePlayersOrTheRulesEndsTheRunWithTheSitesWords) {
    for (const QByteArray type : {"TYPE=players", "TYPE=rules"}) {
        SCOPED_TRACE(type.toStdString());
        // Without this the error for the players would still be in force in the second pass, and
        // the run would not fail on the rules alone.
        platform.router.clearScripts();
        utility.forget();
        platform.router.script({.fault = local::Fault::Replace,
                                .matching = type,
                                .times = local::Script::ALWAYS,
                                .answer = local::Answer::xml("<error>Too many requests for this league</error>")});
        EXPECT_FALSE(open(MFL)) << "the run never reaches a page";
        settle();
        // Counted after settle(), so that a late second request would show. The script answers
        // with the error however often it is asked, so a retry could not hide behind a good
        // answer.
        EXPECT_EQ(platform.router.count(type), 1);
        ASSERT_EQ(utility.messageIDs, QStringList{"MFLAPI-010"});
        EXPECT_EQ(utility.errors[0].params.value(0), "Too many requests for this league");
    }
}

TEST_F(MyFantasyLeagueAnswers, AListOfPlayersThatLacksTheRostersEndsTheRunAndChangesNothingStoredOrInMemory) {
    const LeaguePtr slot = selectLeagueOf(MFL);
    const Json stored{{"leagueName", "Joe's"}};
    storeSetup(*slot, stored);

    // Empty, and holding one of the rostered players.
    const SampleTeam& team = localServer.site<local::MflStandIn>().league().teams.front();
    // The next line takes the front of this roster, which must not be empty.
    ASSERT_FALSE(team.roster.empty());
    const SamplePlayer& rostered = localServer.world().season().players()[team.roster.front()];
    // The second list is there because a check for an empty list alone would let it through: it
    // has one player who is on a roster, while the others are still missing.
    for (const QString& players : {QString(R"(<players timestamp="1725000000"/>)"),
                                   QString(R"(<players><player id="%1" stats_id="%2" position="QB"/></players>)")
                                       .arg(rostered.mflID, rostered.statsID)}) {
        SCOPED_TRACE(players.toStdString());
        platform.router.clearScripts();
        utility.forget();
        platform.router.script({.fault = local::Fault::Replace,
                                .matching = "TYPE=players",
                                .times = local::Script::ALWAYS,
                                .answer = local::Answer::xml(players.toUtf8())});
        EXPECT_FALSE(open(MFL));
        settle();
        EXPECT_EQ(utility.messageIDs, QStringList{"MFLAPI-008"});
        // The setup stored above serves as a marker: a run that saved any part of its load would
        // have replaced or extended it.
        EXPECT_EQ(storedSetup(*slot), stored);
        EXPECT_EQ(league.numOfTeams(), 0) << "nothing of the load is left in memory";
        EXPECT_TRUE(league.leagueName().isEmpty());
    }
}

TEST_F(MyFantasyLeagueAnswers, RulesThatAreNotCountedAreToldAndTheRunGoesOn) {
    // Of the four rules, PY and #P are counted and FD and INC are not. The bars between the
    // positions come back as slashes in the warning.
    platform.router.script({.fault = local::Fault::Replace,
                            .matching = "TYPE=rules",
                            .times = local::Script::ALWAYS,
                            .answer = local::Answer::xml(R"(<rules><positionRules positions="QB|RB|WR|TE|PK">
        <rule><event>PY</event><range>-50-999</range><points>*0.04</points></rule>
        <rule><event>#P</event><range>0-10</range><points>*4</points></rule>
        <rule><event>FD</event><range>0-99</range><points>*0.5</points></rule>
        <rule><event>INC</event><range>0-99</range><points>*-1</points></rule></positionRules></rules>)")});
    ASSERT_TRUE(open(MFL));
    ASSERT_EQ(utility.messageIDs, QStringList{"MFLAPI-011"});
    // Both events share one parameter of one warning, so the user gets a single message however
    // many rules are left out.
    EXPECT_EQ(utility.warnings[0].params, QStringList{"FD (QB/RB/WR/TE/PK), INC (QB/RB/WR/TE/PK)"});
}

} // namespace
} // namespace tessellor
