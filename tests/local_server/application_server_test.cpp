/*
 * Drives the local application server in two ways: with raw remoting requests put straight into
 * the platform's router, and through the app's own Server interface, whose callbacks are awaited.
 * Time passes only as far as these tests advance the platform's scheduler, which lets a session
 * age without waiting. Signing in changes what the later calls of a test may do, so the order of
 * the steps matters. The tests of the options build a world of their own from the options they
 * need.
 */
#include "local_server/application/application_server.h"

#include "league/calendar/nfl_week.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "support/server/server_test.h"

namespace tessellor::local {
namespace {

using testing::ElementsAre;

class ApplicationStandIn : public ServerTest {
protected:
    // Goes round the Server interface, so that bodies can be sent which it would not produce.
    Answer post(const QByteArray& body) {
        return platform.router.handle({"POST", REMOTING_PATH, {{"Content-Type", amf::CONTENT_TYPE}}, body});
    }
    QString faultOf(const amf::Call& call) {
        // Throws, and so fails the test, if the answer is anything but a fault.
        return std::get<amf::Fault>(amf::decodeAnswer(post(amf::encodeCall(call)).body)).text;
    }

    Server& server = serverServices.server;
};

TEST_F(ApplicationStandIn, IsStrictAboutWhatItIsAsked) {
    // A body that cannot be decoded is refused with an HTTP status, whereas a readable call that
    // is wrong gets a fault inside a normal answer.
    EXPECT_EQ(post("rubbish").status, 400);
    EXPECT_EQ(faultOf({"elsewhere", "getServerTime"}), "Unknown destination");
    EXPECT_EQ(faultOf({REMOTING_DESTINATION, "dropTables"}), "Unknown operation");
    // No argument, a text, a fraction and one argument too many: what is expected is a single
    // whole number.
    for (const amf::Array& arguments : {amf::Array{}, {"1"}, {1.5}, {1, 2}})
        EXPECT_EQ(faultOf({REMOTING_DESTINATION, "retrieveLeagueSetup", arguments}), "Wrong arguments");
}

TEST_F(ApplicationStandIn, AGuestIsHumouredButLeavesNoTrace) {
    // Wrapped in std::function because each lambda has a type of its own. The statuses below
    // follow this order: the guest's IDs 0 and -1 are answered with success when saving, yet the
    // reads that follow find nothing stored. The IDs 1 and 4711 are not a guest's and are refused.
    const std::vector<std::function<ServerCall(Server::OnAnswer)>> calls{
        [&](auto onAnswer) { return server.setLeague(0, "League:Team", "CBS", "1", onAnswer); },
        [&](auto onAnswer) { return server.saveLeagueSetup(0, "{}", onAnswer); },
        [&](auto onAnswer) { return server.saveAccountSetup(-1, "{}", onAnswer); },
        [&](auto onAnswer) { return server.retrieveLeagueSetup(0, onAnswer); },
        [&](auto onAnswer) { return server.retrieveAccountSetup(-1, onAnswer); },
        [&](auto onAnswer) { return server.retrieveLeagueSetup(1, onAnswer); },
        [&](auto onAnswer) { return server.saveLeagueSetup(4711, "{}", onAnswer); }};
    QStringList statuses;
    for (const auto& call : calls)
        statuses << await(call).value().error;
    EXPECT_THAT(statuses,
                ElementsAre("SUCCESS", "SUCCESS", "SUCCESS", "WARNING_NO_LEAGUE_INFO", "WARNING_NO_ACCOUNT_INFO",
                            ApplicationServer::NOT_ALLOWED, ApplicationServer::NOT_ALLOWED));
}

TEST_F(ApplicationStandIn, ASessionEndsWhenLeftUnusedAndAtTheEndOfItsLife) {
    // The callers test only for NOT_ALLOWED, since an account without a stored setup may answer
    // with a warning while its session is open.
    const auto status = [&] {
        return await([&](auto onAnswer) { return server.retrieveAccountSetup(AccountProfile::accountNum(), onAnswer); })
            .value()
            .error;
    };
    const Millis idleLimit(Database::SESSION_IDLE_LIMIT);
    const Millis lifetime(Database::SESSION_LIFETIME);

    signIn();
    Millis lived(0);
    // Uses the session at every half of the idle limit and stops before a step would reach the
    // lifetime.
    for (; lived + idleLimit / 2 < lifetime; lived += idleLimit / 2) {
        EXPECT_NE(status(), ApplicationServer::NOT_ALLOWED) << lived.count();
        platform.scheduler.advance(idleLimit / 2);
    }
    // Brings the age to exactly the lifetime, at which the session is already over.
    platform.scheduler.advance(lifetime - lived);
    EXPECT_EQ(status(), ApplicationServer::NOT_ALLOWED);

    signIn();
    // The new session is not used at all, and the limit itself already ends it.
    platform.scheduler.advance(idleLimit);
    EXPECT_EQ(status(), ApplicationServer::NOT_ALLOWED);
}

TEST_F(ApplicationStandIn, AnyCallWithTheCookieKeepsTheSessionOpenToTheEndOfItsLife) {
    const auto status = [&] {
        return await([&](auto onAnswer) { return server.retrieveAccountSetup(AccountProfile::accountNum(), onAnswer); })
            .value()
            .error;
    };
    // As the app looks for news, a call that needs no session.
    constexpr Millis poll = std::chrono::minutes(5);
    const Millis lifetime(Database::SESSION_LIFETIME);
    // If the polls were further apart than the idle limit, the session would end for that reason
    // and the test would prove nothing.
    static_assert(poll.count() < Database::SESSION_IDLE_LIMIT);

    signIn();
    Millis lived(0);
    for (; lived + poll < lifetime; lived += poll) {
        // Names no account, and still has to renew the session whose cookie goes with it.
        ASSERT_TRUE(await([&](auto onAnswer) { return server.retrieveProjectionTimestamp("rotowire", onAnswer); })
                        .value()
                        .succeeded());
        platform.scheduler.advance(poll);
    }
    // The first call since signing in that needs the session, so only the polls can have kept it
    // open.
    EXPECT_NE(status(), ApplicationServer::NOT_ALLOWED);
    // At most one poll interval remains, which is shorter than the idle limit. What ends the
    // session here is therefore its lifetime.
    platform.scheduler.advance(lifetime - lived);
    EXPECT_EQ(status(), ApplicationServer::NOT_ALLOWED);
}

TEST_F(ApplicationStandIn, SupportRequestsAndMailAreStored) {
    // Guests, and users who cannot sign in, ask for help too.
    EXPECT_TRUE(await([&](auto onAnswer) {
                    return server.submitTicket("", "LC-004", zlibCompress("{}"), zlibCompress("{}"), onAnswer);
                })
                    .value()
                    .succeeded());
    EXPECT_TRUE(await([&](auto onAnswer) {
                    return server.writeEmail("help@example.com", "", "", "Subject", "Guest", "", onAnswer);
                })
                    .value()
                    .succeeded());
    signIn();
    const auto submit = [&](const QByteArray& basicData) {
        return await(
            [&](auto onAnswer) { return server.submitTicket("", "LC-004", basicData, zlibCompress("{}"), onAnswer); });
    };
    // The data has to arrive compressed. The refused request is not stored either, as the count of
    // two below shows.
    EXPECT_FALSE(submit("not compressed").value().succeeded());
    EXPECT_TRUE(submit(zlibCompress(R"({"USER_COMMENTS": "it''s broken"})")).value().succeeded());
    await(
        [&](auto onAnswer) { return server.writeEmail("help@example.com", "", "", "Subject", "Body", "", onAnswer); });

    const std::vector<SupportRequest> requests = localServer.database().supportRequests();
    // The guest's request and the accepted one. An assertion, because index 1 is read next.
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[1].email, AccountProfile::userID());
    // Stored uncompressed, and with the doubled apostrophe reduced to a single one.
    EXPECT_EQ(requests[1].basicData, R"({"USER_COMMENTS": "it's broken"})");
    // The guest's mail comes first, so the one sent after signing in is at index 1.
    EXPECT_EQ(localServer.database().mails().at(1).body, "Body");
}

TEST_F(ApplicationStandIn, EveryPageAndFeedThatTheAppLinksToIsThere) {
    for (const QString& url : {Global::GENERAL_PRIVACY_POLICY_URL(), Global::SUPPORT_PRIVACY_POLICY_URL(),
                               Global::LICENSE_URL(), Global::SUPPORT_URL(), Global::VYR_URL()}) {
        // Has to hold before the address is cut off, or the rest would not be a path on this
        // server.
        ASSERT_TRUE(url.startsWith(TestLocalServer::ADDRESS)) << qPrintable(url);
        const QByteArray target = url.sliced(QString(TestLocalServer::ADDRESS).size()).toUtf8();
        EXPECT_EQ(platform.router.handle({.target = target}).status, 200) << qPrintable(url);
    }
    const auto news =
        await([&](auto onAnswer) { return server.retrieveProjectionData("rotowire.compressed", onAnswer); });
    EXPECT_TRUE(zlibUncompress(news.value().object.toBytes()).has_value());
    const auto time = await([&](auto onAnswer) { return server.retrieveProjectionTimestamp("rotowire", onAnswer); });
    // The server tells seconds and the world's clock milliseconds. The two may lie up to seven
    // days apart.
    EXPECT_NEAR(time.value().object.toNumber() * 1000, localServer.world().now(), 7 * 24 * 3600e3);
}

TEST(LocalServerOptions, TheAppFindsItselfInTheChosenWeek) {
    for (const int week : {-3, 0, 1, 6, 17}) {
        ServerWorld world(cheapServerOptions(week));
        // The week is calculated from the loaded globals, so they have to come first.
        world.loadGlobals();
        // There is no week 0: it is told as -1.
        EXPECT_EQ(calculateNflWeek(), week == 0 ? -1 : week);
    }
}

TEST(LocalServerOptions, AFileInTheDataFolderReplacesItsDocumentAndNothingElseCanBeReached) {
    const QTemporaryDir folder;
    // The file name consists of the document's name and the two numbers asked for below; the sport
    // is not part of it.
    ASSERT_TRUE(writeFile(folder.filePath("data/statProjections-1-0"), "real projections"));
    // Lies beside the data folder, not in it, and does exist, so finding nothing below cannot be
    // due to its absence.
    ASSERT_TRUE(writeFile(folder.filePath("private"), "secret"));
    LocalServerOptions options = cheapServerOptions();
    options.dataFolder = folder.filePath("data");
    ServerWorld world(options);

    const auto projections = [&] {
        const auto supplied = world.await(
            [](auto onAnswer) { return Server::instance().retrieveStatProjections("nfl", 1, 0, onAnswer); });
        // The file holds plain text but is delivered compressed. Data that cannot be uncompressed
        // becomes an empty text and fails the comparison.
        return zlibUncompress(supplied.value().object.toBytes()).value_or("");
    };
    EXPECT_EQ(projections(), "real projections");
    // Read again once it changes.
    ASSERT_TRUE(writeFile(folder.filePath("data/statProjections-1-0"), "newer projections"));
    EXPECT_EQ(projections(), "newer projections");
    // Tries to leave the folder by a relative path and by an absolute one.
    for (const QString& name : {QString("../private"), folder.filePath("private")}) {
        const auto answer =
            world.await([&](auto onAnswer) { return Server::instance().retrieveProjectionData(name, onAnswer); });
        EXPECT_EQ(answer.value().error, ApplicationServer::NOT_FOUND);
    }
}

} // namespace
} // namespace tessellor::local
