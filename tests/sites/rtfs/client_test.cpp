#include "league/services/event_log.h"
#include "local_server/rtfs/rtfs_documents.h"
#include "sites/rtfs/rtfs_test.h"

namespace tessellor {
namespace {

using local::Fault;
using local::RtfsStandIn;
using testing::ElementsAre;
using testing::IsEmpty;

class RtfsSampleLeague : public RtfsTest, public testing::WithParamInterface<int> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam() may already be
    // used here to choose the site's week.
    RtfsSampleLeague() : RtfsTest(cheapServerOptions(GetParam())) {}
};

TEST_P(RtfsSampleLeague, IsWhatTheGeneratorMade) {
    ASSERT_TRUE(open(slot));
    SampleLeagueCheck{season(), site.league()}.expectEverything();
    EXPECT_EQ(client.progress(), 1);
    // A plain load takes eight requests; one more would mean a needless repeat.
    EXPECT_EQ(platform.router.count("/rtfs/"), 8);
    EXPECT_THAT(utility.messageIDs, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Weeks, RtfsSampleLeague, testing::Values(-1, 6, 16));

using RtfsClient = RtfsTest;

TEST_F(RtfsClient, AClosedLeagueNeedsAGoodPasswordAndAnOpenOneNone) {
    // Without a password the client tries once as a guest. With a wrong one a second request is
    // made, and both cases end in the same warning.
    for (const auto& [account, requests] : {std::pair{"30001:501", 1}, {"30001:501:demo:wrong", 2}}) {
        startAfresh();
        slot->accountNum = account;
        EXPECT_FALSE(open(slot));
        EXPECT_EQ(count("/rtfs/"), requests);
        ASSERT_THAT(utility.messageIDs, ElementsAre("RTFSAPI-003"));
        // The warning names the league alone, not the user or the password from the account
        // string.
        EXPECT_THAT(utility.warnings.at(0).params, ElementsAre("30001"));
    }

    site.openToGuests();
    slot->accountNum = "30001:501";
    EXPECT_TRUE(open(slot));
    // An open league is entered with empty user and password, and the later requests carry an
    // empty session.
    EXPECT_EQ(count("&USER=&PASSWD=&"), 1);
    EXPECT_EQ(count("api-football?APIKEY=loeqe0bkvw1rxl43&ACTION=rules&LID=30001&SESSIONID=&"), 1);
}

TEST_F(RtfsClient, TellsOnceWhichScoringRulesItCannotCount) {
    QByteArray rules = local::RtfsDocument::rules(site.league());
    // The rule is added to the sample's own rules, so the load succeeds and this statistic alone
    // causes the warning.
    rules.replace("</scoring>", R"(<rule statistic="FIRST-DOWNS" points="1"><for position="Flex"/></rule></scoring>)");
    answer("ACTION=rules&", rules);
    ASSERT_TRUE(open(slot));
    ASSERT_THAT(utility.messageIDs, ElementsAre("RTFSAPI-013"));
    EXPECT_THAT(utility.warnings[0].params, ElementsAre("FIRST-DOWNS"));
    EXPECT_THAT(EventLog::instance().text().toStdString(), testing::HasSubstr("not counted: FIRST-DOWNS"));
}

TEST_F(RtfsClient, EachKindOfRequestHasItsOwnRetriesAndItsOwnError) {
    const std::pair<const char*, const char*> kinds[] = {
        {"=guests&", "RTFSAPI-004"},         {"api-authentication", "RTFSAPI-006"},
        {"=standings&", "RTFSAPI-007"},      {"=rules&", "RTFSAPI-008"},
        {"=fantasy-scores&", "RTFSAPI-009"}, {"=available-players&", "RTFSAPI-010"},
        {"=rosters&", "RTFSAPI-011"},        {"=draft&", "RTFSAPI-012"},
    };
    for (const auto& [request, error] : kinds) {
        startAfresh();
        spoil(request, Fault::Refuse);
        EXPECT_FALSE(open(slot));
        // One try and 21 retries.
        EXPECT_EQ(count(request), 22);
        EXPECT_THAT(utility.messageIDs, ElementsAre(error));
    }

    startAfresh();
    for (const auto& kind : kinds)
        spoil(kind.first, Fault::Refuse, 21);
    EXPECT_TRUE(open(slot));

    // When the draft is read on its own, a refused request and an unreadable answer end in
    // different errors, though both get 22 tries.
    for (const auto& [fault, error] : {std::pair{Fault::Refuse, "RTFSAPI-004"}, {Fault::Garble, "RTFSAPI-012"}}) {
        startAfresh();
        spoil("=draft&", fault);
        EXPECT_FALSE(readDraft());
        EXPECT_EQ(count("/rtfs/"), 22);
        EXPECT_THAT(utility.messageIDs, ElementsAre(error));
    }
}

TEST_F(RtfsClient, StandingsWithoutTeamsAreAskedForUnderTheOtherAction) {
    answerAction("standings", "<league-standings/>");
    spoil("=league-standings&", Fault::Refuse, 1);
    spoil("=league-standings&", Fault::Garble, 1);
    ASSERT_TRUE(open(slot));
    // The = in front keeps the counts apart, because "=standings&" does not occur in
    // "=league-standings&". The latter is refused once, garbled once and then answered, which
    // makes three.
    EXPECT_EQ(count("=standings&"), 2);
    EXPECT_EQ(count("=league-standings&"), 3);
    // Nine eighths: the other action comes on top of the eight steps of a plain load, so progress
    // may pass 1.
    EXPECT_EQ(client.progress(), 1.125);
    SampleLeagueCheck{season(), site.league()}.expectTeams();
}

TEST_F(RtfsClient, EveryConferenceHasItsOwnPlayersAndOnlyTheUsersDraftIsRead) {
    playConferenceLeague();
    ASSERT_TRUE(open(slot));
    EXPECT_THAT(league.divisionNames(), ElementsAre("AFC-East", "NFC-West"));
    EXPECT_EQ(league.myTeamID(), 3);
    EXPECT_THAT(league.teamsInDraft(), ElementsAre(2, 3));
    EXPECT_TRUE(league.getTeam(3)->hasPlayer("29256"));
    // The same player can be owned once in each conference. The user's conference keeps the plain
    // ID, the other one gets a suffix, and only the plain ID leads back to the site's number.
    ASSERT_TRUE(league.getTeam(0)->hasPlayer("29256_oos_7"));
    EXPECT_EQ(league.getPlayer("29256_oos_7")->name, "Joe Arm (AFC)");
    EXPECT_EQ(client.index().getRtfsPlayerId("29256"), 15467);
    EXPECT_EQ(client.index().getRtfsPlayerId("29256_oos_7"), std::nullopt);
    EXPECT_EQ(count("available-players&LID=30001&CONF="), 2);

    EXPECT_TRUE(readDraft());
    // One request belongs to the load and one to readDraft(), both for the user's conference.
    EXPECT_EQ(count("=draft&LID=30001&CONF=9&SESSIONID=" + site.sessions().last().toUtf8()), 2);
    EXPECT_EQ(client.progress(), 1);
}

TEST_F(RtfsClient, ALoadThatIsCancelledWritesNothingMore) {
    startOpening(slot);
    // Stops with the rules request under way, so that its answer would still arrive after the
    // cancel.
    ASSERT_TRUE(platform.scheduler.runUntil([&] { return count("=rules&") == 1; }));
    siteClients.cancelAll();
    league.clear();
    platform.scheduler.advance(1h);
    EXPECT_THAT(league.positions(), IsEmpty());
    EXPECT_FALSE(client.loadCompleted());
}

TEST_F(RtfsClient, TheDraftAnswerThatIsKeptForReportsHoldsNoSecret) {
    ASSERT_TRUE(open(slot));
    // The session exists only after the league was opened, so this answer cannot be prepared
    // earlier.
    answerAction("draft", "<echo>" + site.sessions().last().toUtf8() + ' ' + RtfsStandIn::API_KEY + "</echo>");
    ASSERT_TRUE(readDraft());
    EXPECT_EQ(client.draftData(), "<root><echo>XXXXX XXXXX</echo></root>");
}

} // namespace
} // namespace tessellor
