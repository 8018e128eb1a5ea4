/*
 * Runs the client's own calls over real sockets against a local server that keeps its data in a
 * file in a temporary folder. The fixture's helpers make each asynchronous operation blocking by
 * running the event loop until the call is over. A restart replaces the server but keeps the
 * database file, so account data read afterwards has come through that file. Other tests mount
 * handlers or script faults on the server's router, or write raw HTTP through a socket of their
 * own. Account data is read through the static `AccountProfile`, which has to be filled from a
 * sign-in or registration first.
 */
#include "league/league_model.h"
#include "local_server/application/application_server.h"
#include "local_server/http_host.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "server/server_services.h"
#include "support/league/recording_utility.h"
#include "support/platform/event_loop.h"
#include "support/platform/printers.h"
#include "support/server/test_local_server.h"

#include <QFileInfo>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tessellor::local {
namespace {

/// The real platform and client, facing a local server with a database file.
class RealSocket : public testing::Test {
protected:
    // The database path has to be in the options before the first start, because the server is
    // built from the options as they stand at that moment.
    RealSocket() {
        options.databasePath = home.filePath("server.sqlite");
        restartServer();
    }

    void restartServer() {
        // `emplace` destroys the running server before it builds the next one, so the two never
        // exist side by side on one database file.
        local.emplace(options);
        // Handed over after each start, since these settings come from the server that has just
        // been built and not from the one before.
        platform.settings.set(local->server.settings());
    }

    /// Calls an operation of `Server` and waits for its answer.
    template <class Method, class... Arguments>
    ReturnValue call(Method method, const Arguments&... arguments) {
        ReturnValue result;
        const auto keep = [&](const ReturnValue& answer) { result = answer; };
        // `pending` is declared last and so destroyed first, before the `result` that its callback
        // writes to by reference.
        const ServerCall pending = (services.server.*method)(arguments..., keep, {});
        EXPECT_TRUE(runEventLoopUntil([&] { return !pending.isPending(); }));
        return result;
    }

    void signIn(const QString& email, const QString& password) {
        AccountProfile::clear();
        const ReturnValue answer = call(&Server::loginUser, email, password);
        // A failed `ASSERT_EQ` leaves only this helper: the profile then stays cleared, and the
        // test that called it goes on.
        ASSERT_EQ(answer.error, "SUCCESS");
        AccountProfile::readData(email, password, answer.object);
    }

    // Takes the request by value because it puts the server's address in front of the URL, so a
    // test passes just a path such as `/support`.
    HttpResponse fetch(HttpRequest request) {
        request.url.prepend(local->host.address());
        HttpResponse result;
        const HttpCall pending = platform.http.send(request, [&](const HttpResponse& response) { result = response; });
        EXPECT_TRUE(runEventLoopUntil([&] { return !pending.isActive(); }));
        return result;
    }

    // The order of the members matters. The folder comes first because the platform is built with
    // its path, and being destroyed last it outlives the server whose database lies in it.
    // `utility` has to precede the `model` that is built from it.
    QTemporaryDir home;
    LocalServerOptions options = cheapServerOptions();
    Platform platform{{{"pacing", "quick"}}, home.path()};
    std::optional<HostedLocalServer> local;
    RecordingUtility utility;
    LeagueModel model{utility};
    ServerServices services;
};

TEST_F(RealSocket, AnAccountOutlastsARestartAndBelongsToItsOwnerAlone) {
    const QString email = "ann@example.com";
    const QString password = "ann's 🏈 password";
    const QString descriptor = AccountProfile::newSlotDescriptor();
    const QString cbsDescriptor = AccountProfile::descriptorWithSite(descriptor, "CBS");
    // Quotes, a bracket and an SQL statement in one name: it has to come back from the database
    // character for character.
    const QString name = "Ann''s'); DROP TABLE leagues;--:Team";
    // Half a million trailing spaces make the document large and would also reveal any trimming on
    // the way.
    const QString document = R"({"name": "O'Neil''s \"🏈\""})" + QString(500'000, ' ');

    const ReturnValue registered = call(&Server::registerNewUser, email, password, descriptor, descriptor);
    AccountProfile::readData(email, password, registered.object);
    const int account = AccountProfile::accountNum();
    const int emptied = AccountProfile::getLeague(0)->leagueId;
    // The new account's first slot is the one to be emptied; this second one keeps its data, so
    // each can be told from the other after the restart.
    const int kept = AccountProfile::addLeague(call(&Server::addNewLeague, account, descriptor).object)->leagueId;
    for (const int leagueId : {emptied, kept}) {
        call(&Server::updateSubscriptionType, leagueId, cbsDescriptor);
        call(&Server::setLeague, leagueId, name, "CBS", "a'b''c");
        call(&Server::saveLeagueSetup, leagueId, Global::encodeEscapeCharacter(document));
    }
    call(&Server::resetLeague, emptied, 2);
    // Before the first save there is nothing to return, and the server answers with a warning
    // rather than an empty document.
    EXPECT_EQ(call(&Server::retrieveAccountSetup, account).error, "WARNING_NO_ACCOUNT_INFO");
    call(&Server::saveAccountSetup, account, Global::encodeEscapeCharacter(document));

    restartServer();
    EXPECT_EQ(call(&Server::loginUser, email, "wrong").error, "WARNING_PASSWORD_MISMATCH");
    // The address differs from the registered one only in its capitals and still counts as taken.
    EXPECT_EQ(call(&Server::registerNewUser, email.toUpper(), "other", descriptor, descriptor).error,
              "WARNING_USERNAME_TAKEN");

    // Signed in to the sample account, each of the eight calls below names a league or account of
    // the other user and must be refused, reads and writes alike.
    signIn(options.email, options.password);
    for (const ReturnValue& answer :
         {call(&Server::retrieveLeagueSetup, kept), call(&Server::saveLeagueSetup, kept, "{}"),
          call(&Server::setLeague, kept, "Mine", "CBS", "1"), call(&Server::resetLeague, kept, 0),
          call(&Server::updateSubscriptionType, kept, descriptor), call(&Server::addNewLeague, account, descriptor),
          call(&Server::retrieveAccountSetup, account), call(&Server::saveAccountSetup, account, "{}")})
        EXPECT_EQ(answer.error, ApplicationServer::NOT_ALLOWED);

    // Back as the owner, the checks also prove that the refused writes changed nothing: there are
    // still two slots, and the kept league has its old name and documents.
    signIn(email, password);
    ASSERT_EQ(AccountProfile::leaguesAllowed(), 2);
    // Joined, the two strings are empty only if both are, so one comparison covers the name and
    // the account number.
    EXPECT_EQ(AccountProfile::getLeague(0)->name + AccountProfile::getLeague(0)->accountNum, "");
    EXPECT_EQ(AccountProfile::getLeague(0)->deletesAllowed, 2);
    EXPECT_EQ(AccountProfile::getLeague(1)->Export(), (League{kept, name, "CBS", "a'b''c", cbsDescriptor}.Export()));
    EXPECT_EQ(call(&Server::retrieveLeagueSetup, emptied).error, "WARNING_NO_LEAGUE_INFO");
    // Compared inside `EXPECT_TRUE`, so that a failure does not print two texts of 500,000
    // characters.
    EXPECT_TRUE(call(&Server::retrieveLeagueSetup, kept).object.toText() == document);
    EXPECT_TRUE(call(&Server::retrieveAccountSetup, account).object.toText() == document);

    // Neither the file's group nor other users may read the database.
    EXPECT_FALSE(QFileInfo(options.databasePath).permissions() & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_FALSE(readFile(options.databasePath).value().contains(password.toUtf8()));
}

TEST_F(RealSocket, ARestartLeavesTheSampleAccountAsTheUserLeftIt) {
    signIn(options.email, options.password);
    const int slotCount = AccountProfile::leaguesAllowed();
    EXPECT_EQ(AccountProfile::getLeague(0)->provider, LeagueProvider::MANUAL);
    for (const LeaguePtr& slot : AccountProfile::leagues())
        EXPECT_EQ(slot->kind(), SlotKind::Ordinary);
    call(&Server::resetLeague, AccountProfile::getLeague(0)->leagueId, 2);

    // The restarted server has to accept the password now in the options, and yet leave the slot
    // emptied above as it is instead of filling it with the sample league again.
    options.password = "another password";
    restartServer();
    signIn(options.email, options.password);
    EXPECT_EQ(AccountProfile::leaguesAllowed(), slotCount);
    EXPECT_EQ(AccountProfile::getLeague(0)->name, "");
}

TEST_F(RealSocket, AStandInSeesTheRequestAsItWasSent) {
    // The target holds escapes that a decode and re-encode could change: `%26` is an ampersand
    // within a value, `+` and `=` stand unescaped, and `%25` is a percent sign itself.
    const QByteArray target = "/echo/a%20b?x=1%262+3&y=a/b==&z=%C3%A9%25";
    local->router.mount("/echo", [](const Request& request) {
        return Answer::text(request.method + ' ' + request.target + ' ' + request.body);
    });
    // The handler puts a space before the body, so a request without one ends in that space. The
    // mount at `/echo` also answers for paths below it.
    EXPECT_EQ(fetch({.url = target}).body, "GET " + target + ' ');
    EXPECT_EQ(
        fetch({.url = "/echo", .method = "POST", .headers = {{"Content-Type", "text/plain"}}, .body = "a=b"}).body,
        "POST /echo a=b");
    EXPECT_EQ(fetch({.url = "/nowhere"}).status, 404);
}

TEST_F(RealSocket, ScriptedFaultsReachTheClient) {
    for (const auto& [fault, failure] : {std::pair{Fault::HangUp, HttpFailure::ConnectionLost},
                                         {Fault::Truncate, HttpFailure::ConnectionLost},
                                         {Fault::Silence, HttpFailure::TimedOut},
                                         {Fault::Delay, HttpFailure::None}}) {
        // A script set to `ALWAYS` does not run out, so the last round's has to go before the next
        // fault is scripted.
        local->router.clearScripts();
        local->router.script({.fault = fault, .times = Script::ALWAYS, .delay = Millis(5)});
        // Only the silent server should run into the timeout, so it gets 20 ms. The others get a
        // minute, which a delay of 5 ms cannot use up.
        const Millis timeout(fault == Fault::Silence ? 20 : 60'000);
        EXPECT_EQ(fetch({.url = "/support", .timeout = timeout}).failure, failure) << static_cast<int>(fault);
    }
    // The port is already in use by the running host, so a second host on it must throw.
    EXPECT_THROW(HttpHost(local->router, local->host.port()), std::runtime_error);
}

TEST_F(RealSocket, ARequestTooLargeIsRefusedBeforeItIsAllThere) {
    local->router.mount("/echo",
                        [](const Request& request) { return Answer::text(QByteArray::number(request.body.size())); });
    // Sends the head, then `bodyBytes` of chunked body, and returns all that the server wrote
    // before the connection closed. It stops feeding as soon as an answer arrives, and queues more
    // only while less than one piece is unsent, which bounds the memory it needs.
    const auto exchange = [&](const QByteArray& head, qint64 bodyBytes) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(local->host.port()));
        socket.write(head);
        const QByteArray piece(1 << 20, 'x');
        qint64 sent = 0;
        EXPECT_TRUE(runEventLoopUntil([&] {
            // In pieces, as a client streams a body, until the server answers.
            while (sent < bodyBytes && socket.bytesAvailable() == 0 && socket.bytesToWrite() < piece.size()) {
                const qint64 size = std::min<qint64>(piece.size(), bodyBytes - sent);
                // One HTTP chunk: its size in hexadecimal, a line break, the data and another line
                // break. A full piece of 1 MiB is announced as `100000`.
                socket.write(QByteArray::number(size, 16) + "\r\n" + piece.first(size) + "\r\n");
                sent += size;
                if (sent == bodyBytes)
                    socket.write("0\r\n\r\n");
            }
            return socket.state() == QAbstractSocket::UnconnectedState;
        }));
        return socket.readAll();
    };
    const qint64 limit = HttpHost::MAX_REQUEST_BYTES;
    const QByteArray chunked = "POST /echo HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";

    // Only the head: the body that it announces never comes.
    EXPECT_TRUE(
        exchange("POST /echo HTTP/1.1\r\nHost: x\r\nContent-Length: " + QByteArray::number(limit + 1) + "\r\n\r\n", 0)
            .startsWith("HTTP/1.1 413"));
    // A body that announces nothing is cut off when it has grown too large.
    exchange(chunked, limit + (4 << 20));
    // Neither of the two oversized requests has been counted for the mounted path.
    EXPECT_EQ(local->router.count("/echo"), 0);

    const QByteArray answer = exchange(chunked, limit / 2);
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200"))
        << answer.first(std::min<qsizetype>(answer.size(), 40)).toStdString();
    // The handler answers with the size of the body it was given, so the chunk framing must have
    // been taken out: exactly half the limit remains.
    EXPECT_TRUE(answer.endsWith("\r\n\r\n" + QByteArray::number(limit / 2)));
}

TEST_F(RealSocket, WrongPasswordsHoldUpNoOtherCall) {
    // Takes the default number of rounds in place of the fixture's, so that the checks cost what
    // they do in a server with default options.
    options.passwordRounds = LocalServerOptions().passwordRounds;
    restartServer();
    std::vector<ReturnValue> signIns;
    std::vector<ServerCall> pending;
    for (int guess = 0; guess < 3; ++guess) {
        pending.push_back(services.server.loginUser(options.email, "guess " + QString::number(guess),
                                                    [&](const ReturnValue& answer) { signIns.push_back(answer); }));
    }
    // Asking for the time before all three sign-ins have reached the server would prove nothing
    // about waiting behind them.
    ASSERT_TRUE(runEventLoopUntil([&] { return local->router.count("login") == 3; }));

    std::optional<std::size_t> signInsBeforeTime;
    const ServerCall time =
        services.server.getServerTime([&](const ReturnValue&) { signInsBeforeTime = signIns.size(); });
    ASSERT_TRUE(runEventLoopUntil([&] { return signInsBeforeTime.has_value(); }));
    // Zero means that the time was answered while all three password checks were still unanswered.
    EXPECT_EQ(signInsBeforeTime, 0U);

    ASSERT_TRUE(runEventLoopUntil([&] { return signIns.size() == 3; }));
    for (const ReturnValue& answer : signIns)
        EXPECT_EQ(answer.error, "WARNING_PASSWORD_MISMATCH");
    // Three wrong guesses do not lock the account: the right password still signs in.
    signIn(options.email, options.password);
}

} // namespace
} // namespace tessellor::local
