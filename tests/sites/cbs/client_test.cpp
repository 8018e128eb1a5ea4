#include "local_server/gateway/cbs_format.h"
#include "sites/account_string.h"
#include "sites/cbs/cbs_test.h"

namespace tessellor {
namespace {

using local::CbsStandIn;
using local::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class CbsClient : public CbsTest {
protected:
    QString slotField(int field) const { return AccountString(slot->accountNum).field(field); }

    void setSlotField(int field, const QString& text) {
        AccountString account(slot->accountNum);
        account.setField(field, text);
        slot->accountNum = account.toString();
    }

    void openRoom() {
        slot->subscription = ModeDescriptor::make(SlotKind::MockDraft, SiteCode::CBS);
        slot->accountNum = site.accountString(CbsStandIn::ROOM_ID);
    }

    void awaitForm(int openings) {
        ASSERT_TRUE(platform.scheduler.runUntil([&] { return utility.count("askCredentials") == openings; }));
    }

    void expectBoardOf(const SampleLeague& sample) {
        for (const SamplePick& pick : sample.draft) {
            const auto entry = client.newPicks().find(pick.overall);
            ASSERT_EQ(entry != client.newPicks().end() && entry->second.player, pick.isMade()) << pick.overall;
            EXPECT_TRUE(league.getTeam(pick.team)->hasPick(pick.overall));
            if (pick.isMade()) {
                EXPECT_EQ(entry->second.teamID, pick.team);
                EXPECT_EQ(entry->second.player->playerID, season().player(pick.player).cbsID);
            }
        }
    }

    CBSSS::TeamList checkTeams(const QString& leagueID) {
        client.setUserLeagueID(leagueID);
        client.setDbLeagueID(slot->leagueId);
        client.loadTeam();
        settle();
        return client.IsTeamLoaded();
    }
};

TEST_F(CbsClient, AnAnswerInLatin1IsReadAllTheSame) {
    const QString name = QString::fromUtf8("Ligue d'été");
    site.league().name = name;
    answerWith("r=ldata", QString::fromUtf8(writeJson(local::cbs::leagueAnswer(season(), site.league()))).toLatin1(),
               ALWAYS);
    ASSERT_TRUE(open(slot));
    EXPECT_EQ(league.leagueName(), name);
}

TEST_F(CbsClient, LoadsTheSampleLeague) {
    ASSERT_TRUE(open(slot));
    const SampleLeagueCheck check{season(), site.league(), &SamplePlayer::cbsID, 1, false};
    check.expectRules();
    check.expectTeams();
    check.expectRosters();
    check.expectLineups();
    check.expectSchedule();
    check.expectResults();
    expectBoardOf(site.league());
    EXPECT_NEAR(client.progress(), 0.5448276, 1e-7);
    EXPECT_THAT(utility.messageIDs, IsEmpty());
    league.setRosterState(RosterState::INSEASON);
    EXPECT_TRUE(league.check(LeagueConfiguration::AS_ERROR)) << utility.messageIDs.join(' ').toStdString();
}

TEST_F(CbsClient, FollowsALiveDraft) {
    slot->accountNum = site.accountString(CbsStandIn::DRAFT_LEAGUE_ID);
    ASSERT_TRUE(open(slot));
    EXPECT_EQ(client.newPicks().size(), site.draft().league().draft.size());
    expectBoardOf(site.draft().league());

    platform.scheduler.advance(20s);
    ASSERT_TRUE(readDraft());
    EXPECT_EQ(client.newPicks().size(), 30);
    expectBoardOf(site.draft().league());
    EXPECT_EQ(count("allplayers"), 1);
    EXPECT_EQ(count("&t=8&r=drafts"), 1);

    answerWith("r=drafts", error("Something new"));
    ASSERT_TRUE(readDraft());
    EXPECT_EQ(client.newPicks().size(), 30);
    EXPECT_THAT(utility.messageIDs, IsEmpty());
}

TEST_F(CbsClient, WaitsForTheSlowerOfLeagueAndPlayers) {
    platform.router.script({.fault = Fault::Delay, .matching = "allplayers", .delay = 20s});
    startOpening(slot);
    platform.scheduler.advance(10s);
    EXPECT_FALSE(client.loadCompleted());
    EXPECT_TRUE(finishLoad());
}

TEST_F(CbsClient, AnExpiredSessionCostsOneSignInAndOneRepeat) {
    ASSERT_TRUE(open(slot));
    const QString first = slotField(CBSSSAuthentication::SESSION);
    EXPECT_EQ(first, AccountProfile::signIns().cbsSessionID);
    startAfresh();
    ASSERT_TRUE(open(slot));
    EXPECT_EQ(count("r=download"), 0);

    gatewayStandIn.expireSessions();
    startAfresh();
    ASSERT_TRUE(open(slot));
    settle();
    EXPECT_EQ(count("r=download"), 1);
    EXPECT_EQ(count("r=ldata"), 2);
    EXPECT_NE(slotField(CBSSSAuthentication::SESSION), first);
    EXPECT_EQ(utility.count("refreshLeagueInfoRows"), 1);
    EXPECT_THAT(utility.messageIDs, IsEmpty());
}

TEST_F(CbsClient, AsksUntilThePasswordWorksAndThenRemembersIt) {
    const QString good = slotField(CBSSSAuthentication::CREDENTIALS);
    setSlotField(CBSSSAuthentication::CREDENTIALS, Global::encodeCredentials("demo", "stale"));
    startOpening(slot);
    awaitForm(1);
    authentication.loginCBS("demo", "typo", "0", slot->leagueId);
    awaitForm(2);
    authentication.loginCBS(CbsStandIn::USER, CbsStandIn::PASSWORD, "0", slot->leagueId);
    authentication.onFormClosed();
    ASSERT_TRUE(finishLoad());
    EXPECT_EQ(slotField(CBSSSAuthentication::CREDENTIALS), good);

    ASSERT_TRUE(readDraft());
    EXPECT_EQ(AccountProfile::signIns().cbsCredentials, good);
}

TEST_F(CbsClient, StopsWhenTheUserDeclinesToSignInAgain) {
    answerWith("r=ldata", error("Wrong password or username"), ALWAYS);
    startOpening(slot);
    settle();
    EXPECT_EQ(utility.count("askCredentials"), 1);
    EXPECT_EQ(count("r=ldata"), 1);
    authentication.onFormClosed();
    EXPECT_FALSE(finishLoad());
    EXPECT_THAT(utility.messageIDs, IsEmpty());
}

TEST_F(CbsClient, ALoadThatFailsEndsInOneReportWithoutSecrets) {
    const QByteArray refused;
    const struct {
        QByteArray request;
        QByteArray answer;
        int tries;
        QStringList reports;
        LoadKind kind = LoadKind::Full;
    } cases[] = {
        {"r=ldata", refused, 7, {"CBSAPI-011"}},
        {"r=ldata", "<html>", 7, {"CBSAPI-011"}},
        {"r=ldata", R"({"ldata": {}})", 6, {"CBSAPI-009", "CBSAPI-008"}},
        {"r=ldata", error("Invalid session ID"), 6, {"CBSAPI-002"}},
        {"r=ldata", error("Request to CBS server timed out"), 6, {"CBSAPI-002"}},
        {"r=ldata", error("Invalid league access"), 1, {"CBSAPI-003"}},
        {"r=ldata", R"({"fatalError": "Other", "error": "League expired"})", 1, {"CBSAPI-004"}},
        {"r=ldata", R"({"fatalError": "Other"})", 1, {"CBSAPI-002"}},
        {"r=ldata",
         R"({"ldata": {"team": [{"number": 1}], "schedules": [1], "rules": {"leagueIdentity": [1], "position": [1],
             "rosterLimits": [1], "transactionSettings": [1], "scoringSystem": [1]}}})",
         1,
         {"CBSAPI-015"}},
        {"allplayers", refused, 17, {"CBSAPI-011"}},
        {"allplayers", R"([{"allPlayers": []}])", 17, {"CBSAPI-011"}},
        {"allplayers", error("Down"), 1, {"CBSAPI-002"}},
        {"r=drafts", refused, 17, {"CBSAPI-003"}, LoadKind::DraftOnly},
    };
    ASSERT_TRUE(open(slot));
    for (const auto& row : cases) {
        SCOPED_TRACE((row.request + ' ' + row.answer).toStdString());
        startAfresh();
        if (row.answer.isEmpty())
            platform.router.script({.matching = row.request, .times = ALWAYS});
        else
            answerWith(row.request, row.answer, ALWAYS);
        EXPECT_FALSE(row.kind == LoadKind::Full ? open(slot) : readDraft());
        settle();
        EXPECT_EQ(count(row.request), row.tries);
        ASSERT_EQ(utility.messageIDs, row.reports);
        for (const int secret : {CBSSSAuthentication::SESSION, CBSSSAuthentication::CREDENTIALS})
            EXPECT_FALSE(everythingDisclosed().contains(slotField(secret)));
    }
}

TEST_F(CbsClient, AFailedSignInEndsTheLoad) {
    answerWith("r=download", error("League expired"));
    EXPECT_FALSE(open(slot));
    EXPECT_THAT(utility.messageIDs, ElementsAre("CBSAuthentication-004"));
}

TEST_F(CbsClient, TakesAwayTheWarningOnceTheLeagueArrives) {
    ASSERT_TRUE(open(slot));
    startAfresh();
    answerWith("r=ldata", "{}", 2);
    ASSERT_TRUE(open(slot));
    EXPECT_THAT(utility.messageIDs, ElementsAre("CBSAPI-009"));
    EXPECT_EQ(utility.count("hideError"), 1);
}

TEST_F(CbsClient, ACancelledLoadWritesNothing) {
    const QString before = slot->accountNum;
    startOpening(slot);
    siteClients.cancelAll();
    settle();
    EXPECT_EQ(slot->accountNum, before);
    EXPECT_EQ(AccountProfile::signIns().cbsSessionID, "");
    EXPECT_EQ(count("r=ldata"), 0);
    EXPECT_THAT(league.teams(), IsEmpty());
}

TEST_F(CbsClient, StoresTheSessionInTheSlotThatItWasFor) {
    const auto other = std::make_shared<League>(League{.provider = "ESPN", .accountNum = "1:2:3"});
    startOpening(slot);
    AccountProfile::setSelectedLeague(other);
    settle();
    ASSERT_TRUE(client.loadCompleted());
    EXPECT_EQ(other->accountNum, "1:2:3");
    EXPECT_EQ(slotField(CBSSSAuthentication::SESSION), authentication.SessionID());
}

TEST_F(CbsClient, ListsALeaguesTeamsForTheLinkForm) {
    const QString before = slot->accountNum;
    client.setUserLeagueID(CbsStandIn::SEASON_LEAGUE_ID);
    client.loadTeam();
    siteClients.cancelAll();
    settle();
    ASSERT_EQ(client.IsTeamLoaded(), CBSSS::TeamList::Loaded);
    EXPECT_TRUE(client.passedCheck());
    EXPECT_EQ(client.LeagueName(), site.league().name);
    EXPECT_EQ(client.LeagueTeams().at(2).name, site.league().teams[2].name);
    EXPECT_EQ(client.LeagueTeams().at(2).number, 5);
    EXPECT_EQ(client.sessionID(), authentication.SessionID());
    EXPECT_EQ(slot->accountNum, before);

    startAfresh();
    platform.router.script({.matching = "r=ldata", .times = ALWAYS});
    EXPECT_EQ(checkTeams(CbsStandIn::SEASON_LEAGUE_ID), CBSSS::TeamList::Failed);
    EXPECT_EQ(count("r=ldata"), 17);
    EXPECT_TRUE(client.checkCompleted() && !client.passedCheck());
}

TEST_F(CbsClient, ATypedLeagueIdPicksNeitherKeysNorHosts) {
    checkTeams("evil.example/#&r=download é");
    EXPECT_THAT(platform.router.requests("r=ldata").back().target.toStdString(),
                HasSubstr("&l=evil.example/%23%26r=download%20%C3%A9&r=ldata&y=2015&"));
    checkTeams("my-league");
    checkTeams("goldmeeting4");
    ASSERT_THAT(utility.messageIDs, ElementsAre("CBSAPI-003", "CBSAPI-003", "CBSAPI-014"));
    const QString domain = platform.settings.text("cbs/footballDomain");
    EXPECT_THAT(utility.errors[0].params2, ElementsAre("https://" + domain + '/', "demo"));
    EXPECT_THAT(utility.errors[1].params2, ElementsAre("https://my-league." + domain + '/', "demo"));
}

TEST_F(CbsClient, SnapshotModeSendsNeitherSessionNorCredentials) {
    platform.settings.set({{"developer/snapshots", "true"}, {"developer/environment", "QA"}});
    answerWith("readsnapshot.cgi?1=1&r=download&l=sample&a=", R"({"session": "s"})");
    startOpening(slot);
    settle();
    EXPECT_GT(count("readsnapshot.cgi?1=1&r=ldata&a=" + QByteArray::number(slot->leagueId) + "&e=QA&"), 0);
    EXPECT_EQ(count("&s=") + count("&c="), 0);
}

TEST_F(CbsClient, FollowsAMockDraftRoom) {
    openRoom();
    site.setRoomWaiting(true);
    platform.router.script({.fault = Fault::Delay, .matching = "allplayers", .delay = 20s});
    ASSERT_TRUE(open(slot));
    EXPECT_THAT(league.Players(), Not(IsEmpty()));
    EXPECT_EQ(league.myTeamID(), site.room().league().myTeam);
    league.setRosterState(RosterState::DRAFT);
    EXPECT_TRUE(league.check(LeagueConfiguration::AS_ERROR)) << utility.messageIDs.join(' ').toStdString();

    site.room().league().teams[0].name = "Newcomer";
    ASSERT_TRUE(readDraft());
    EXPECT_EQ(league.getTeam(0)->name, "Newcomer");

    site.setRoomWaiting(false);
    ASSERT_TRUE(readDraft());
    platform.scheduler.advance(20s);
    ASSERT_TRUE(readDraft());
    EXPECT_EQ(client.newPicks().size(), 2);
    expectBoardOf(site.room().league());

    startAfresh();
    platform.router.script({.matching = "r=mockdrafts", .times = ALWAYS});
    EXPECT_FALSE(readDraft());
    EXPECT_EQ(count("r=mockdrafts"), 7);
    EXPECT_THAT(utility.messageIDs, ElementsAre("CBSAPI-002"));
}

TEST_F(CbsClient, ListsRoomsAndTheirSeats) {
    client.loadMockLeagueList();
    settle();
    EXPECT_EQ(client.MockLeagueList().size(), 1);

    client.setMyMockLeagueID(CbsStandIn::ROOM_ID);
    client.loadMockTeamList();
    settle();
    EXPECT_EQ(client.MockTeamList().size(), 12);
    EXPECT_EQ(client.MyMockTeamId(), 4);
}

} // namespace
} // namespace tessellor
