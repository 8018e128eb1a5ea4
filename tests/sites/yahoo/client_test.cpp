#include "league/services/event_log.h"
#include "league/setup/validation.h"
#include "local_server/yahoo/yahoo_documents.h"
#include "local_server/yahoo/yahoo_stand_in.h"
#include "sites/yahoo/yahoo_services.h"
#include "support/sites/site_test.h"

namespace tessellor {
namespace {

using local::Answer;
using local::Fault;
using local::Script;
using local::YahooStandIn;
using testing::ElementsAre;

constexpr auto LEAGUE_LIST = "game_keys=nfl/leagues";
constexpr auto PLAYER_LIST = "provider=yahoo";
constexpr auto SIGN_IN = "askYahooCredentials";

Answer leagueList(const QByteArray& leagues) {
    return Answer::xml("<a><users><user><games><game><leagues>" + leagues +
                       "</leagues></game></games></user></users></a>");
}

/// Signed in to Yahoo, with the sample account's two Yahoo slots at hand.
class YahooClient : public SiteTest {
protected:
    YahooClient() { authorize(); }

    /// What the sign-in web view does.
    void authorize() {
        client.loadPlayers();
        const YahooStandIn::Grant grant = site.grant();
        yahoo.authentication.getAuthParam({grant.verifier, grant.token, grant.secret});
    }

    void runUntilRequest(const QByteArray& matching) {
        ASSERT_TRUE(platform.scheduler.runUntil([&] { return platform.router.count(matching) > 0; }));
    }

    YahooServices yahoo;
    YahooAPI& client = yahoo.client;
    YahooStandIn& site = localServer.site<YahooStandIn>();
    LeaguePtr inSeason = slotsOf(LeagueProvider::YSS).at(0);
    LeaguePtr drafting = slotsOf(LeagueProvider::YSS).at(1);
};

TEST_F(YahooClient, LoadsTheSampleLeague) {
    const QString slotName = std::exchange(inSeason->name, "Old:Name");
    ASSERT_TRUE(open(inSeason));

    SampleLeagueCheck{season(), site.league()}.expectEverything();
    EXPECT_FALSE(findFirstFault(league));
    EXPECT_FALSE(league.hasWeeklyResult(site.league().week, 0));
    EXPECT_FALSE(league.isDynastyLeague());
    EXPECT_EQ(league.waiverRules().type, WaiverType::YAHOO_FAAB);
    EXPECT_EQ(client.progress(), 1);
    EXPECT_EQ(client.draftLimitSeconds(), 90);
    EXPECT_EQ(inSeason->name, slotName);
    EXPECT_EQ(AccountProfile::signIns().YahooLeagueListJSON.size(), 2U);

    QList<QByteArray> resources;
    for (const local::Request& request : platform.router.requests("&url="))
        resources.append(request.target.split('/').last());
    EXPECT_THAT(resources, ElementsAre("leagues", "teams", "players", "teams", "draftresults", "settings",
                                       "scoreboard;week=1,2,3,4,5,6,7,8,9,10,11,12,13,14", "standings", "roster"));
    settle();
    EXPECT_EQ(utility.count("refreshLeagueInfoRows"), 1);
    EXPECT_THAT(utility.messageIDs, testing::IsEmpty());
}

TEST_F(YahooClient, TellsOnceWhichScoringRulesItCannotCount) {
    QByteArray settings = local::YahooDocument::settings({YahooStandIn::SEASON_LEAGUE_KEY, season(), site.league()});
    const QByteArray firstDowns = "<stat><stat_id>99</stat_id><name>Passing 1st Downs</name>"
                                  "<position_type>O</position_type></stat>";
    settings.replace("<stat_categories><stats>", "<stat_categories><stats>" + firstDowns);
    settings.replace("<stat_modifiers><stats>",
                     "<stat_modifiers><stats><stat><stat_id>99</stat_id><value>1</value></stat>");
    ASSERT_TRUE(settings.contains("Passing 1st Downs") && settings.contains("<value>1</value>"));
    replace("/settings", Answer::xml(settings));

    ASSERT_TRUE(open(inSeason));
    ASSERT_THAT(utility.messageIDs, ElementsAre("YAHOOAPI-024"));
    EXPECT_THAT(utility.warnings[0].params, ElementsAre("Passing 1st Downs (offensive players)"));
    EXPECT_THAT(EventLog::instance().text().toStdString(),
                testing::HasSubstr("not counted: Passing 1st Downs (offensive players)"));
}

TEST_F(YahooClient, FollowsALiveDraftThroughScatteredFailures) {
    ASSERT_TRUE(open(drafting));
    const SampleLeagueCheck check{season(), site.draft().league()};
    check.expectTeams();
    check.expectRosters();
    check.expectDraft();

    for (int read = 0; read < 3; ++read) {
        settle();
        platform.router.script({.fault = Fault::ErrorStatus, .matching = "draftresults", .times = 3});
        ASSERT_TRUE(readDraft());
    }
    const std::vector<SamplePick>& picks = site.draft().league().draft;
    ASSERT_TRUE(picks[SampleDraftOptions().picksMade].isMade());
    check.expectBoard(client.newPicks());
    EXPECT_TRUE(client.draftData().contains("draft_result"));
}

TEST_F(YahooClient, AMockDraftIsLoadedByItsKey) {
    drafting->subscription = ModeDescriptor::make(SlotKind::MockDraft, SiteCode::YAHOO);
    ASSERT_TRUE(open(drafting));
    const SampleLeague& sample = site.draft().league();
    EXPECT_EQ(drafting->name, "Mock Draft Room:" + sample.teams[sample.myTeam].name);
    EXPECT_EQ(platform.router.count("use_login"), 0);

    replace("league_keys", Answer::xml("<a><leagues/></a>"));
    EXPECT_FALSE(open(drafting));
    EXPECT_THAT(utility.messageIDs, ElementsAre("YAHOOAPI-021"));
}

TEST_F(YahooClient, AnExpiredTokenHoldsTheLoadAtItsStepUntilTheNextSignIn) {
    startOpening(inSeason);
    runUntilRequest("draftresults");
    site.expireTokens();
    settle();
    EXPECT_EQ(utility.count(SIGN_IN), 1);
    EXPECT_FALSE(yahoo.authentication.isAuthenticated() || client.loadCompleted() || client.loadFailed());
    EXPECT_EQ(yahoo.authentication.AuthenticationErrorCode(), "token_expired");

    authorize();
    ASSERT_TRUE(finishLoad());
    EXPECT_EQ(platform.router.count("/settings"), 2);
    EXPECT_EQ(platform.router.count("draftresults"), 1);

    // Nothing is left for a later sign-in to repeat.
    platform.router.clearRequests();
    authorize();
    settle();
    EXPECT_EQ(platform.router.count("&url="), 0);
    SampleLeagueCheck{season(), site.league()}.expectEverything();
}

TEST_F(YahooClient, ASignInResumesNoLoadThatWasAbandonedOrLeft) {
    for (const bool isAbandoned : {true, false}) {
        site.expireTokens();
        startOpening(inSeason);
        settle();
        if (isAbandoned)
            client.abandonSignIn();
        else
            siteClients.cancelAll();
        EXPECT_EQ(client.loadFailed(), isAbandoned);

        platform.router.clearRequests();
        authorize();
        settle();
        EXPECT_EQ(platform.router.count("&url="), 0);
    }
}

TEST_F(YahooClient, OnlyAnEmptyErrorAnswerCountsAsAnExpiredToken) {
    for (const Fault fault : {Fault::Refuse, Fault::HangUp, Fault::Truncate, Fault::Garble}) {
        platform.router.script({.fault = fault, .matching = "/standings", .times = 4});
        EXPECT_TRUE(open(inSeason));
    }
    EXPECT_EQ(utility.count(SIGN_IN), 0);

    replace("/standings", Answer::error(500, ""));
    startOpening(inSeason);
    settle();
    EXPECT_EQ(utility.count(SIGN_IN), 1);
}

TEST_F(YahooClient, GivesUpAfterFiveTriesAndDisclosesNoSecret) {
    const YahooOAuth values = yahoo.authentication.values();
    replace("/settings",
            Answer::error(502, ("Bad secret " + values.secretToken + " in ?oauth_token=earlier&x").toUtf8()));
    EXPECT_FALSE(open(inSeason));
    EXPECT_EQ(platform.router.count("/settings"), 5);
    ASSERT_THAT(utility.messageIDs, ElementsAre("YAHOOAPI-019"));
    EXPECT_EQ(utility.errors[0].params.mid(0, 2),
              (QStringList{"League Settings", "Bad secret XXXXX in ?oauth_token=XXXXX&x"}));

    platform.router.clearScripts();
    platform.router.script({.fault = Fault::Refuse, .matching = LEAGUE_LIST, .times = Script::ALWAYS});
    platform.router.clearRequests();
    EXPECT_FALSE(open(inSeason));
    EXPECT_EQ(platform.router.count(LEAGUE_LIST), 5);
    for (const QString& secret : {values.authVerifier, values.authToken, values.secretToken})
        EXPECT_FALSE(everythingDisclosed().contains(secret));
}

TEST_F(YahooClient, AnswersThatMakeNoLeagueFailTheLoad) {
    replace("/settings", Answer::xml("<a/>"));
    EXPECT_FALSE(open(inSeason));
    EXPECT_THAT(utility.messageIDs, ElementsAre("YAHOOAPI-023"));
    EXPECT_NEAR(client.progress(), 0.85, 1e-9);
}

TEST_F(YahooClient, ARenewedLeagueIsFollowedToItsNewKey) {
    const QString accountString = std::exchange(inSeason->accountNum, "348.l.111:0::10");
    replace(LEAGUE_LIST, leagueList(QByteArray("<league><league_key>") + YahooStandIn::SEASON_LEAGUE_KEY +
                                    "</league_key><num_teams>12</num_teams><renew>348_111</renew></league>"));
    ASSERT_TRUE(open(inSeason));
    EXPECT_EQ(inSeason->accountNum, accountString);
}

TEST_F(YahooClient, AMissingLeagueIsWorthOneNewSignIn) {
    inSeason->name = "West:Bears";
    replace(LEAGUE_LIST, leagueList(""), 4);
    replace(LEAGUE_LIST, leagueList("<league><league_key>390.l.7</league_key><name>North</name></league>"
                                    "<league><league_key>390.l.8</league_key><name>South</name></league>"));
    startOpening(inSeason);
    settle();
    EXPECT_EQ(platform.router.count(LEAGUE_LIST), 4);
    EXPECT_EQ(utility.count(SIGN_IN), 1);
    EXPECT_EQ(yahoo.authentication.AuthenticationErrorCode(), "wrong_league");

    authorize();
    EXPECT_FALSE(finishLoad());
    ASSERT_THAT(utility.messageIDs, ElementsAre("YAHOOAPI-021"));
    EXPECT_THAT(utility.errors[0].params, ElementsAre("North (390.l.7), South (390.l.8)", "West (359.l.30001)"));
    EXPECT_FALSE(yahoo.authentication.isAuthenticated());
}

TEST_F(YahooClient, ALogOffEndsTheAccountsAuthorisationFailures) {
    site.expireTokens();
    startOpening(inSeason);
    settle();
    ASSERT_EQ(yahoo.authentication.AuthenticationErrorCode(), "token_expired");

    siteClients.cancelAll();
    AccountProfile::clear();
    EXPECT_EQ(yahoo.authentication.AuthenticationErrorCode(), "");
    signIn();
    authorize();
    utility.forget();
    // The next account's missing league still earns it the one more sign-in.
    const LeaguePtr slot = slotsOf(LeagueProvider::YSS).at(0);
    slot->name = "West:Bears";
    replace(LEAGUE_LIST, leagueList("<league><league_key>390.l.7</league_key><name>North</name></league>"));
    startOpening(slot);
    settle();
    EXPECT_EQ(utility.count(SIGN_IN), 1);
    EXPECT_THAT(utility.messageIDs, ElementsAre());
    EXPECT_EQ(yahoo.authentication.AuthenticationErrorCode(), "wrong_league");
}

TEST_F(YahooClient, TheAssemblyWaitsForThePlayerListButNotForEver) {
    replace(PLAYER_LIST, Answer::text("Try again later"));
    settle();
    EXPECT_FALSE(open(inSeason));
    EXPECT_EQ(utility.errors.back().params.at(0), "NFL Players");

    platform.router.clearScripts();
    platform.router.script({.fault = Fault::Delay, .matching = PLAYER_LIST, .delay = 20s});
    ASSERT_TRUE(open(inSeason));
    SampleLeagueCheck{season(), site.league()}.expectRosters();
}

TEST_F(YahooClient, APlayerListThatWasRefusedDuringTheSignInIsAskedForAgain) {
    replace(PLAYER_LIST, Answer::error(503, ""), 1);
    settle();
    ASSERT_EQ(utility.count(SIGN_IN), 1);
    yahoo.authentication.getAuthParam(yahoo.authentication.values());
    EXPECT_TRUE(open(inSeason));
}

TEST_F(YahooClient, TheFormsRequestsOutliveALoadAndLeaveOtherLeaguesAlone) {
    ASSERT_TRUE(open(inSeason));
    client.getYahooLeaguelist();
    client.loadMyTeamsToDisplay(YahooStandIn::DRAFT_LEAGUE_KEY);
    client.loadPlayers();
    siteClients.cancelAll();
    league.clear();
    league.setDefaultData();
    EXPECT_FALSE(client.hasNewLeagueList() || client.MyTeamToDisplay());

    settle();
    ASSERT_TRUE(client.hasNewLeagueList() && client.MyTeamToDisplay());
    EXPECT_EQ(client.LeagueDataArray().size(), 2U);
    EXPECT_EQ(client.MyTeamToDisplay()->team_id(), site.draft().league().myTeam + 1);
    EXPECT_EQ(league.getPlayer(season().player(0).statsID), nullptr);
}

} // namespace
} // namespace tessellor
