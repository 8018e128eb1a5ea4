#include "sites/account_string.h"
#include "sites/espn/espn_test.h"

namespace tessellor {
namespace {

using local::EspnStandIn;
using local::Fault;
using testing::IsEmpty;
using Field = espnAuthenitication::AccountField;

class EspnClient : public EspnTest {
protected:
    QString slotField(int field) const { return AccountString(slot->accountNum).field(field); }

    void awaitForm(int openings) {
        ASSERT_TRUE(platform.scheduler.runUntil([&] { return utility.count("askESPNCredentials") == openings; }));
    }
};

TEST_F(EspnClient, LoadsTheSampleLeague) {
    ASSERT_TRUE(open(slot));
    SampleLeagueCheck{season(), site.league(), &SamplePlayer::espnID}.expectEverything();
    EXPECT_EQ(league.waiverRules().type, WaiverType::ESPN_WAIVER_BBID);
    EXPECT_EQ(client.progress(), 1);
    EXPECT_TRUE(league.check(LeagueConfiguration::AS_ERROR));
    EXPECT_THAT(utility.messageIDs, IsEmpty());
}

TEST_F(EspnClient, FollowsALiveDraftEvenWhileTheSiteHasNoneToShow) {
    slot->accountNum = EspnStandIn::accountString(EspnStandIn::DRAFT_LEAGUE_ID);
    ASSERT_TRUE(open(slot));
    const SampleLeague& sample = site.draft().league();
    SampleLeagueCheck{season(), sample, &SamplePlayer::espnID}.expectDraft();
    expectBoardOf(sample);
    EXPECT_EQ(client.draftLimitSeconds(), 90);

    answerWith("r=draft", error("Draft result / data is not available."), 8);
    ASSERT_TRUE(readDraft());
    EXPECT_TRUE(sample.draft[30].isMade());
    expectBoardOf(sample);
    EXPECT_EQ(count("allplayers"), 1);
    EXPECT_THAT(utility.messageIDs, IsEmpty());
}

TEST_F(EspnClient, CreepsOnWhileItWaitsForThePlayers) {
    platform.router.script({.fault = Fault::Delay, .matching = "allplayers", .delay = 20s});
    startOpening(slot);
    platform.scheduler.advance(10s);
    EXPECT_FALSE(client.loadCompleted());
    EXPECT_NEAR(client.progress(), 0.201, 1e-9);
    EXPECT_TRUE(finishLoad());
}

TEST_F(EspnClient, AnExpiredSessionCostsOneSignInAndOneRepeat) {
    ASSERT_TRUE(open(slot));
    for (const char* text : {"Session expired. Re-authentication required.", "Invalid Session ID",
                             "Error: You may only set cookies for the current domain."}) {
        const QString before = slotField(Field::SESSION);
        startAfresh();
        answerWith("r=ldata", error(text));
        ASSERT_TRUE(open(slot));
        EXPECT_EQ(count("r=llist"), 1);
        EXPECT_EQ(count("r=ldata"), 2);
        EXPECT_NE(slotField(Field::SESSION), before);
        EXPECT_THAT(utility.messageIDs, IsEmpty());
    }
}

TEST_F(EspnClient, AsksUntilThePasswordWorksAndThenRemembersIt) {
    const QString good = slotField(Field::CREDENTIALS);
    slot->accountNum = QString(EspnStandIn::SEASON_LEAGUE_ID) + "::" + Global::encodeCredentials("demo", "stale");
    startOpening(slot);
    awaitForm(1);
    authentication.loginESPN("demo", "typo", slot->leagueId);
    awaitForm(2);
    authentication.loginESPN(EspnStandIn::USER, EspnStandIn::PASSWORD, slot->leagueId);
    ASSERT_TRUE(finishLoad());
    EXPECT_EQ(slotField(Field::CREDENTIALS), good);
    ASSERT_TRUE(readDraft());
    EXPECT_EQ(AccountProfile::signIns().espnCredentials, good);
}

TEST_F(EspnClient, StopsWhenTheUserDeclinesToSignInAgain) {
    answerWith("r=ldata", error("Invalid username and/or password"), ALWAYS);
    startOpening(slot);
    settle();
    EXPECT_EQ(utility.count("askESPNCredentials"), 1);
    EXPECT_EQ(count("r=ldata"), 1);
    authentication.onFormClosed();
    EXPECT_FALSE(finishLoad());
    EXPECT_THAT(utility.messageIDs, IsEmpty());
}

TEST_F(EspnClient, RefusesALeagueThatTheUserNoLongerHas) {
    ASSERT_TRUE(open(slot));
    startAfresh();
    slot->accountNum = EspnStandIn::accountString("99");
    EXPECT_FALSE(open(slot));
    ASSERT_EQ(utility.messageIDs, QStringList{"ESPNAPI-012"});
    EXPECT_EQ(utility.errors[0].params, QStringList{"99"});
    EXPECT_EQ(count("scrapper"), 0);
}

TEST_F(EspnClient, AnAbandonedLoadReachesNothing) {
    platform.router.script({.fault = Fault::Delay, .matching = "r=ldata", .delay = 5s});
    startOpening(slot);
    platform.scheduler.advance(2s);
    siteClients.cancelAll();
    settle();
    EXPECT_THAT(league.teams(), IsEmpty());
}

TEST_F(EspnClient, EveryFailureEndsInOneErrorAndAStoppedLoad) {
    enum Subject { LEAGUE, DRAFT, ROOM, ROOM_DRAFT };
    struct Case {
        Subject subject;
        QByteArray request;
        QByteArray answer; ///< Empty: the connection is refused.
        QString error;
        int tries;
        int warnings;
    };
    const QByteArray timedOut = error("Request to ESPN server timed out");
    const QByteArray fatal = R"({"error": "Gone", "retry": false})";
    const std::vector<Case> cases{
        {LEAGUE, "r=ldata", "", "005", 6, 6},
        {LEAGUE, "r=ldata", "<html>", "005", 6, 6},
        {LEAGUE, "r=ldata", R"({"myTeamName": "A"})", "005", 6, 6},
        {LEAGUE, "r=ldata", timedOut, "005", 6, 6},
        {LEAGUE, "r=ldata", error("Busy"), "005", 6, 6},
        {LEAGUE, "r=ldata", fatal, "001", 1, 0},
        {LEAGUE, "r=ldata", error("Invalid session ID"), "001", 6, 0},
        {LEAGUE, "allplayers", "", "003", 6, 0},
        {LEAGUE, "allplayers", "[]", "003", 6, 0},
        {LEAGUE, "allplayers", error("Busy"), "003", 6, 0},
        {DRAFT, "r=draft", "", "002", 6, 0},
        {DRAFT, "r=draft", timedOut, "005", 6, 6},
        {DRAFT, "r=draft", fatal, "002", 1, 0},
        {ROOM, "r=mockdraftteams", "", "009", 6, 6},
        {ROOM, "r=mockdraftteams", "{}", "001", 1, 0},
        {ROOM, "r=mockdrafttoken", "", "001", 6, 0},
        {ROOM, "r=mockdrafttoken", R"({"mockdrafttoken": "null"})", "001", 6, 0},
        {ROOM, "r=mockdraftresult", "", "001", 6, 0},
        {ROOM, "r=mockdraftresult", error("Busy"), "001", 1, 0},
        {ROOM_DRAFT, "r=mockdraftresult", timedOut, "002", 6, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE((each.request + ' ' + each.answer).toStdString());
        if (each.subject >= ROOM)
            useRoom();
        const bool isDraftOnly = each.subject == DRAFT || each.subject == ROOM_DRAFT;
        startAfresh();
        ASSERT_TRUE(!isDraftOnly || open(slot));
        startAfresh();
        if (each.answer.isEmpty())
            platform.router.script({.matching = each.request, .times = ALWAYS});
        else
            answerWith(each.request, each.answer, ALWAYS);

        EXPECT_FALSE(isDraftOnly ? readDraft() : open(slot));
        settle();
        EXPECT_EQ(utility.messageIDs, QStringList(each.warnings, "ESPNAPI-004") << "ESPNAPI-" + each.error);
        EXPECT_EQ(count(each.request), each.tries);
        for (const QString& secret :
             {AccountProfile::signIns().espnSessionID, AccountProfile::signIns().espnCredentials})
            EXPECT_FALSE(everythingDisclosed().contains(secret));
    }
}

// ---- Rooms

TEST_F(EspnClient, FollowsARoomThroughABadConnectionUntilItCloses) {
    useRoom();
    ASSERT_TRUE(open(slot));
    const SampleLeague& room = site.room().league();
    SampleLeagueCheck{season(), room, &SamplePlayer::espnID}.expectDraft();
    EXPECT_EQ(league.myTeamID(), room.myTeam);
    EXPECT_EQ(AccountString(slot->accountNum).field(espnAuthenitication::ROOM_SESSION), authentication.SessionID());

    platform.router.script({.matching = "r=mockdraftresult", .times = 40});
    ASSERT_TRUE(readDraft());
    EXPECT_TRUE(room.draft[2].isMade());
    expectBoardOf(room);

    startAfresh();
    answerWith("r=mockdraftresult", error("Draft result / data is not available."), 6);
    client.startLoad(*slot, LoadKind::DraftOnly);
    platform.scheduler.advance(23s);
    EXPECT_EQ(client.getMockdraftStatus(), ESPN::RoomStatus::Drafting);
    platform.scheduler.advance(5s);
    EXPECT_EQ(client.getMockdraftStatus(), ESPN::RoomStatus::Closed);
    ASSERT_TRUE(finishLoad());
    EXPECT_EQ(client.getMockdraftStatus(), ESPN::RoomStatus::Drafting);

    client.SendPromotionMessage("Go & win 100%");
    settle();
    EXPECT_EQ(count("&token=room-token&msg=Go%20%26%20win%20100%25&"), 1);
    EXPECT_THAT(utility.messageIDs, IsEmpty());
}

TEST_F(EspnClient, ListsRoomsOnlyOnceTheLobbyHasNews) {
    client.setMyMockLeagueID(EspnStandIn::ROOM_ID);
    client.loadMockTeamList();
    settle();
    EXPECT_EQ(client.MockTeamList().size(), 12);
    EXPECT_EQ(client.MyMockTeamId(), site.room().league().myTeam + 1);

    answerWith("r=mockdraftleagues", R"({"mockleagueList": [], "processingTime": {"lastupdated": "noon"}})", 2);
    client.loadMockLeagueList();
    settle();
    EXPECT_TRUE(client.MockLeagueList().is_array());
    client.loadMockLeagueList();
    platform.scheduler.advance(9s);
    EXPECT_TRUE(client.MockLeagueList().is_null());
    settle();
    EXPECT_EQ(client.MockLeagueList().size(), 1);
}

} // namespace
} // namespace tessellor
