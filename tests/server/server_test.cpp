/*
 * Drives Server's remote calls through a virtual network to the local server and checks when a
 * caller gets an answer, when a call is retried or reported, and what becomes of calls that are
 * dropped or cut off by a sign-off. Router scripts make chosen operations fail or answer as told,
 * and the scheduler moves time on. note() and noteGivingUp() log the callbacks in events, which
 * shows who was called and in what order. A call ends when its ServerCall is replaced, so the
 * tests keep the handle in a variable or detach() it.
 */
#include "support/server/server_test.h"

#include "local_server/application/database.h"
#include "server/amf/remoting.h"

namespace tessellor {
namespace {

using local::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

class RemoteCalls : public ServerTest {
protected:
    Server::OnAnswer note(const QString& label) {
        return [this, label](const ReturnValue& answer) { events << label + ' ' + answer.error; };
    }
    // Adds the messages shown so far, which proves that the report comes before this callback.
    Server::OnGiveUp noteGivingUp() {
        return [this] { events << "gave up after " + utility.messageIDs.join(' '); };
    }

    Server& server = serverServices.server;
    QStringList events;
};

TEST_F(RemoteCalls, ASuccessIsHandedOverAfterAPauseAndARefusalAtOnce) {
    const ServerCall time = server.getServerTime(note("time"));
    const ServerCall login = server.loginUser("nobody@example.com", "secret", note("login"));

    // Two latencies take a request there and back, and a success is then held for another 300 ms.
    // At 299 ms just the refusal has arrived, although its call was made second; one more
    // millisecond delivers the time.
    platform.scheduler.advance(2 * VirtualNetwork::LATENCY + 299ms);
    EXPECT_THAT(events, ElementsAre("login WARNING_INVALID_USERNAME"));
    platform.scheduler.advance(1ms);
    EXPECT_EQ(events.last(), "time SUCCESS");
}

TEST_F(RemoteCalls, EveryKindOfFailureGetsTenRetriesAndThenOneReport) {
    local::Script serverFault = failing(Operations::LOGIN, Fault::Replace);
    serverFault.answer.body = amf::encodeAnswer({}, amf::Fault{"Out of order", "since noon"});
    local::Script noStatus = failing(Operations::LOGIN, Fault::Replace);
    // The number 42 is a valid AMF value but has no error field to read a status from, so it must
    // be treated like a failed delivery.
    noStatus.answer.body = amf::encodeAnswer({}, amf::Value(42));
    std::vector scripts{serverFault, noStatus};
    for (const Fault fault : {Fault::Refuse, Fault::ErrorStatus, Fault::HangUp, Fault::Silence, Fault::Garble})
        scripts.push_back(failing(Operations::LOGIN, fault));

    for (const local::Script& script : scripts) {
        SCOPED_TRACE(static_cast<int>(script.fault));
        // Requests, messages and events add up over a test, so they are cleared for the counts
        // below to hold for one script alone.
        platform.router.clearScripts();
        platform.router.clearRequests();
        utility.forget();
        events.clear();
        platform.router.script(script);

        const Millis start = platform.clock.elapsed();
        const ServerCall call = server.loginUser("ann@example.com", "hunter22", note("login"), noteGivingUp());
        ASSERT_TRUE(platform.scheduler.runUntil([&] { return !call.isPending(); }));

        // One attempt and ten retries make 11 calls, and ten pauses of at least 500 ms make 5
        // seconds or more.
        EXPECT_EQ(callsOf(Operations::LOGIN), 11);
        EXPECT_GE(platform.clock.elapsed() - start, 10 * 500ms);
        EXPECT_THAT(events, ElementsAre("gave up after SRVR-012"));
        // The report quotes the call's details, and the password must not be among them.
        EXPECT_FALSE(utility.errors.at(0).params.join(' ').contains("hunter22"));
    }
}

TEST_F(RemoteCalls, BackgroundPollsFailInSilence) {
    // The script names no operation, so it applies to each of the three calls below.
    platform.router.script({.times = local::Script::ALWAYS});
    const ServerCall times = server.retrieveSportInfo("nfl", "providerUpdateTimes", {}, noteGivingUp());
    const ServerCall stamp = server.retrieveProjectionTimestamp("rotowire", {}, noteGivingUp());
    settle();
    EXPECT_EQ(events.size(), 2);
    EXPECT_THAT(utility.messageIDs, IsEmpty());

    // This is the same method as for the first poll, but its failure is reported: the kind of
    // information asked for decides whether a failure stays silent.
    const ServerCall meta = server.retrieveSportInfo("nfl", "meta", {});
    settle();
    EXPECT_THAT(utility.messageIDs, ElementsAre("SRVR-033"));
}

TEST_F(RemoteCalls, OverlappingRequestsAreRetriedWithTheirOwnArguments) {
    // Provider 99 does not exist, so the two calls must end differently. If a retry took the other
    // call's arguments, both would end alike.
    platform.router.script(failing(Operations::RETRIEVE_STAT_PROJECTIONS, Fault::Refuse, 2));
    const ServerCall known = server.retrieveStatProjections("nfl", 0, 0, note("known"));
    const ServerCall unknown = server.retrieveStatProjections("nfl", 99, 0, note("unknown"));
    settle();
    EXPECT_THAT(events, testing::UnorderedElementsAre("known SUCCESS", "unknown ERROR_NOT_FOUND"));
}

TEST_F(RemoteCalls, TheRetryOfASaveNeverOverwritesALaterOne) {
    signIn();
    const int leagueId = AccountProfile::getLeague(0)->leagueId;
    platform.router.script(failing(Operations::SAVE_LEAGUE_SETUP, Fault::Refuse, 3));

    // The refusals hit the older save while the newer one already waits behind it. If the newer
    // one went out at once, the last retry of the older would replace it. The read asked for after
    // them has to see "newer" as well.
    server.saveLeagueSetup(leagueId, "older").detach();
    server.saveLeagueSetup(leagueId, "newer").detach();
    const auto read = await([&](auto onAnswer) { return server.retrieveLeagueSetup(leagueId, onAnswer); });
    settle();

    EXPECT_EQ(read.value().object.toText(), "newer");
    EXPECT_EQ(localServer.database().leagueSetup(leagueId), "newer");
}

TEST_F(RemoteCalls, ADroppedCallEndsWhereverItStandsAndHoldsNothingUp) {
    // On the wire, waiting for its retry, and answered but not yet handed over.
    for (const Millis age : {1ms, 100ms, 600ms}) {
        platform.router.clearScripts();
        platform.router.script(failing(Operations::RETRIEVE_LEAGUE_SETUP, Fault::Refuse, 1));
        platform.router.script(answering(Operations::RETRIEVE_LEAGUE_SETUP, {"SUCCESS"}));
        events.clear();
        ServerCall dropped = server.retrieveLeagueSetup(0, note("dropped"), noteGivingUp());
        // This save is for the same league and waits its turn behind the dropped call, so it would
        // stay stuck if that call kept its place.
        const ServerCall next = server.saveLeagueSetup(0, "{}", note("next"));
        platform.scheduler.advance(age);
        // Replacing the handle drops the call, and from then on neither its answer nor its giving
        // up may be noted.
        dropped = {};
        settle();
        EXPECT_THAT(events, ElementsAre("next SUCCESS")) << age.count();
    }
    // A dropped call must take its timers along: a retry or a delayed answer left in the scheduler
    // would be counted here.
    EXPECT_EQ(platform.scheduler.pendingCount(), 0);
}

TEST_F(RemoteCalls, ACallerThatTheReportDoesAwayWithIsNotCalled) {
    platform.router.script(failing(Operations::GET_SERVER_TIME));
    ServerCall call = server.getServerTime({}, noteGivingUp());
    // The report comes before the give-up callback, and here it cancels the call. Server therefore
    // has to look again after reporting whether there is still a caller to tell.
    utility.reactions["reportError"] = [&] { call.cancel(); };
    settle();
    EXPECT_THAT(utility.messageIDs, ElementsAre("SRVR-041"));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(RemoteCalls, AfterASignOffASaveOnTheWireArrivesButNothingMoreIsSent) {
    signIn();
    const int first = AccountProfile::getLeague(0)->leagueId;
    const int second = AccountProfile::getLeague(1)->leagueId;
    platform.router.script(failing(Operations::SET_LEAGUE));
    // The three calls stand at different points when the sign-off comes: one fails and would be
    // retried, one save is on the wire, and one waits behind it for the same league. The save on
    // the wire can no longer be called back and arrives; the retry and the waiting save must not
    // be sent.
    server.setLeague(second, "name", "CBS", "1").detach();
    server.saveLeagueSetup(first, "sent").detach();
    server.saveLeagueSetup(first, "waiting").detach();

    AccountProfile::clear();
    settle();

    EXPECT_EQ(localServer.database().leagueSetup(first), "sent");
    EXPECT_EQ(callsOf(Operations::SAVE_LEAGUE_SETUP), 1);
    EXPECT_EQ(callsOf(Operations::SET_LEAGUE), 1);
    EXPECT_THAT(utility.messageIDs, IsEmpty());
    // The sign-off also removes the session cookie.
    EXPECT_EQ(platform.http.cookiesFor(Global::SERVER_URL()), "");
}

TEST_F(RemoteCalls, AnAddressIsCalledTakenOnlyWhenTheSameSignInFails) {
    const QString descriptor = AccountProfile::newSlotDescriptor();
    // Creates the account under another password, so that a later sign-in with "mine" fails for
    // this address.
    const ServerCall theirs = server.registerNewUser("taken@example.com", "theirs", descriptor, descriptor, {});
    ASSERT_TRUE(platform.scheduler.runUntil([&] { return !theirs.isPending(); }));

    // The first attempt goes through and its answer is lost; a server that does not know the repeat calls it taken.
    for (const auto& [email, password, verdict] :
         {std::tuple{"new@example.com", "mine", "SUCCESS"}, {"taken@example.com", "mine", "WARNING_USERNAME_TAKEN"}}) {
        platform.router.clearScripts();
        platform.router.script(failing(Operations::REGISTER, Fault::HangUp, 1));
        platform.router.script(answering(Operations::REGISTER, {ServerStatus::USERNAME_TAKEN}));
        events.clear();
        const ServerCall call = server.registerNewUser(email, password, descriptor, descriptor, note("register"));
        ASSERT_TRUE(platform.scheduler.runUntil([&] { return !call.isPending(); }));
        EXPECT_THAT(events, ElementsAre(QString("register ") + verdict)) << email;
    }
    EXPECT_TRUE(localServer.database().findAccount("new@example.com").has_value());
    EXPECT_EQ(callsOf(Operations::LOGIN), 2);

    // An account in use is not taken for a new one, even with the right password.
    platform.router.clearScripts();
    const ServerCall call = server.registerNewUser(cheapServerOptions().email, cheapServerOptions().password,
                                                   descriptor, descriptor, note("register"));
    ASSERT_TRUE(platform.scheduler.runUntil([&] { return !call.isPending(); }));
    EXPECT_EQ(events.last(), "register WARNING_USERNAME_TAKEN");
    // The sign-in is tried here as well, the third after one for each address above, but a
    // matching password alone does not make the account new.
    EXPECT_EQ(callsOf(Operations::LOGIN), 3);
}

TEST_F(RemoteCalls, TheRegistryGetsItsClockGatewayAndSportData) {
    loadGlobals();
    // The sample server's clock stands at the Wednesday of week 6; the tolerance leaves room for
    // the time that loading takes.
    EXPECT_NEAR(Global::currentTime(), SampleSeason::wednesdayOf(6), 2000);
    EXPECT_EQ(Global::CBS_SCRAPPER_SERVER_URL(), TestLocalServer::ADDRESS);

    // Scripted after loadGlobals() has succeeded, so the failure flag and the single message come
    // from this second request for the sport data.
    platform.router.script(failing(Operations::RETRIEVE_SPORT_INFO));
    Global::retrieveSportInfo();
    settle();
    EXPECT_TRUE(Global::sportInfoLoadFailed());
    EXPECT_THAT(utility.messageIDs, ElementsAre("SRVR-033"));
}

} // namespace
} // namespace tessellor
