#include "sites/rtfs/rtfs_test.h"

namespace tessellor {
namespace {

using local::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RtfsLineup : public RtfsTest {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test goes on without an
    // opened league.
    void SetUp() override {
        ASSERT_TRUE(open(slot));
        startAfresh();
    }

    /// The user's lineup as it is, but with the first starter on the bench.
    std::vector<LineupChoice> changedLineup() const {
        std::vector<LineupChoice> rows;
        // The list is empty only while the first entry is added, so that one is benched and the
        // rest keep their flags: true, true, false becomes false, true, false.
        for (const LineupInfo& entry : league.getTeamLineup(league.myTeamID()))
            rows.push_back({entry.playerID, entry.isStarter && !rows.empty()});
        return rows;
    }
    /// Also waits for the lineups to be read back.
    bool send(const std::vector<LineupChoice>& rows) {
        sender.setLineup(rows);
        platform.scheduler.advance(1h);
        EXPECT_TRUE(sender.loadCompleted());
        return sender.isLineupSetSuccessfully();
    }

    LineupSender& sender = *siteClients.lineupSender(LeagueProvider::RTFSPORTS);
};

TEST_F(RtfsLineup, IsSentAndReadBack) {
    const std::vector<LineupChoice> rows = changedLineup();
    sender.setLineup(rows);
    EXPECT_FALSE(sender.loadCompleted());
    // The empty lineup is dropped because the first send is still under way. The success reported
    // here is that of the first send, and one request is counted below.
    EXPECT_TRUE(send({})) << "a second send has to wait for the first";

    EXPECT_EQ(count("=set-lineup&"), 1);
    ASSERT_THAT(utility.messageIDs, ElementsAre("RTFSSETLINEUPAPI-001"));
    EXPECT_THAT(utility.infos.at(0).params, ElementsAre("Your lineup has been saved."));
    EXPECT_FALSE(league.getLineupPlayer(league.myTeamID(), rows[0].playerID)->isStarter);
    SampleLeagueCheck{season(), site.league()}.expectLineups();
}

TEST_F(RtfsLineup, AnythingButAConfirmationIsAnErrorInTheSitesWords) {
    const QByteArray session = site.sessions().last().toUtf8();
    // A status element gives its text alone, and a document without one is quoted whole. In the
    // last reply the session and the word before the "and" must both be masked.
    const std::pair<QByteArray, QString> cases[] = {
        {"<root><status>Too late.</status></root>", "Too late."},
        {"<root><success/></root>", "<root><success/></root>"},
        {"No page for local0rtfs0key16 and " + session, "No page for XXXXX and XXXXX"},
    };
    for (const auto& [reply, text] : cases) {
        startAfresh();
        answer("=set-lineup&", reply);
        EXPECT_FALSE(send(changedLineup()));
        EXPECT_EQ(sender.message(), text);
        ASSERT_THAT(utility.messageIDs, ElementsAre("RTFSSETLINEUPAPI-003"));
        EXPECT_THAT(utility.errors.at(0).params, ElementsAre(text));
        // An answer that the site did give is not retried, and the rosters are read back even
        // after a refusal.
        EXPECT_EQ(count("=set-lineup&"), 1);
        EXPECT_EQ(count("=rosters&"), 1);
    }
}

TEST_F(RtfsLineup, AStarterWhomTheSiteDoesNotListStopsTheSendButAnOpenPlaceDoesNot) {
    league.setPlayer("77", {.name = "Ned Nobody"});
    EXPECT_FALSE(send({{"77", true}}));
    EXPECT_THAT(sender.message().toStdString(), HasSubstr("Ned Nobody"));
    EXPECT_THAT(utility.messageIDs, ElementsAre("RTFSSETLINEUPAPI-003"));
    EXPECT_EQ(count("/rtfs/"), 0);

    // Player 77, who stopped the send as a starter, does no harm on the bench, and the placeholder
    // may even start.
    EXPECT_TRUE(send({{placeholderID(0), true}, {"77", false}, changedLineup().at(1)}));
    EXPECT_EQ(count("&TM1=501&ST0="), 1);
}

TEST_F(RtfsLineup, TheSendAndTheRereadGiveUpAfterRetriesOfTheirOwn) {
    // The first send uses up 7 of the 13 refusals and gives up. The second meets the other 6 and
    // gets through on its seventh attempt, which it could not do if the count ran on from the
    // first.
    spoil("=set-lineup&", Fault::Refuse, 13);
    EXPECT_FALSE(send(changedLineup()));
    EXPECT_EQ(sender.message(), "RTFSSETLINEUPAPI - 1");
    EXPECT_EQ(count("/rtfs/"), 7);

    spoil("=rosters&", Fault::Garble);
    // The lineup counts as set although the reread fails; that failure has a message of its own,
    // RTFSSETLINEUPAPI-002.
    EXPECT_TRUE(send(changedLineup()));
    EXPECT_EQ(count("=rosters&"), 102);
    EXPECT_THAT(utility.messageIDs,
                ElementsAre("RTFSSETLINEUPAPI-001", "RTFSSETLINEUPAPI-001", "RTFSSETLINEUPAPI-002"));
}

TEST_F(RtfsLineup, NothingIsReadBackIntoTheNextLeague) {
    for (const char* underWay : {"=set-lineup&", "=rosters&"}) {
        ASSERT_TRUE(open(slot));
        startAfresh();
        sender.setLineup(changedLineup());
        ASSERT_TRUE(platform.scheduler.runUntil([&] { return count(underWay) == 1; }));
        siteClients.cancelAll();
        // The emptied lineup serves as a marker: a late answer that still wrote into the league
        // would fill it again.
        league.getTeamLineup(0).clear();
        platform.scheduler.advance(1h);
        EXPECT_TRUE(sender.isLineupSetSuccessfully());
        EXPECT_THAT(league.getTeamLineup(0), IsEmpty());
    }
}

TEST_F(RtfsLineup, TheRereadNamesPlayersAsTheRostersDo) {
    playConferenceLeague();
    // SetUp() has opened the sample league, so the slot is opened again to load the two
    // conferences.
    ASSERT_TRUE(open(slot));
    answerAction("set-lineup", "<success>OK</success>");
    answerAction("rosters", joeArmOn("503", true) + joeArmOn("501", true) + joeArmOn("999", true));
    ASSERT_TRUE(send({{"29256", true}}));
    // Teams are numbered in the order of the standings, so 503 is team 0 and 501 is team 3. The
    // user's conference keeps the plain player ID, and the namesake in conference 7 gets the
    // suffix _oos_7. Team 999 is in the reply but not in the league, and must not upset the
    // others.
    for (const auto& [teamID, playerID] : {std::pair{0, "29256_oos_7"}, {3, "29256"}}) {
        EXPECT_EQ(league.getLineup(teamID, 0).playerID, playerID);
        EXPECT_TRUE(league.getLineup(teamID, 0).isStarter);
    }
}

} // namespace
} // namespace tessellor
