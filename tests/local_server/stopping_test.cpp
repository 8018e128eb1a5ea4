#include "local_server/application/database.h"
#include "local_server/http_host.h"
#include "platform/encoding.h"
#include "support/platform/event_loop.h"
#include "support/server/raw_calls.h"
#include "support/server/socket_calls.h"
#include "support/server/stored_rows.h"
#include "support/server/test_local_server.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <semaphore>
#include <thread>

namespace tessellor::local {
namespace {

/// A server on a real socket, stopped while its host's workers or its connections are busy with a call. Whatever the
/// moment, the stop reads no memory that it has freed (which the sanitizers would report), and the next server finds
/// the database whole.
class Stopping : public testing::Test {
protected:
    Stopping() {
        options.databasePath = home.filePath("server.sqlite");
        // Each piece of work set apart waits for the test's word, so that the test knows it is under way.
        options.onWorkApart = [this] {
            ++working;
            EXPECT_TRUE(mayGoOn.try_acquire_for(std::chrono::seconds(60)));
        };
        start();
    }

    void start() { local.emplace(options); }
    int port() const { return local->host.port(); }

    /// Stops the server once work for `call` is under way, and lets the work go on as the server goes.
    void stopDuring(const amf::Call& call, const QString& cookie = {}) {
        const int before = working;
        const SocketCall pending(port(), call, cookie);
        ASSERT_TRUE(runEventLoopUntil([&] { return working > before; }));
        mayGoOn.release();
        local.reset();
    }

    /// Its password check goes on without waiting.
    SocketReply signIn() {
        mayGoOn.release();
        return callOverSocket(port(), remoteCall("login", {options.email, options.password}));
    }

    QTemporaryDir home;
    LocalServerOptions options = cheapServerOptions();
    std::counting_semaphore<> mayGoOn{0};
    std::atomic<int> working = 0;
    std::optional<HostedLocalServer> local;
};

TEST_F(Stopping, DuringADocumentsFirstBuild) {
    // The full season takes long enough to build that the server is gone well before it is done.
    options.size = SampleSize::Full;
    start();
    const amf::Call projections = remoteCall("retrieveStatProjections", {"nfl", 0, 1});
    stopDuring(projections);

    start();
    const SocketCall again(port(), projections);
    ASSERT_TRUE(runEventLoopUntil([&] { return working > 1 || again.isDone(); }));
    mayGoOn.release();
    ASSERT_TRUE(runEventLoopUntil([&] { return again.isDone(); }));
    const SocketReply reply = again.reply();
    ASSERT_EQ(reply.status, "SUCCESS");
    const std::optional<QByteArray> document = zlibUncompress(reply.object.toBytes(), qsizetype(64) << 20);
    ASSERT_TRUE(document);
    EXPECT_GE(document->size(), 1000);
}

TEST_F(Stopping, DuringARegistration) {
    const amf::Call registration = remoteCall("register", {"ann@example.com", "ann's", "FULL", "FULL"}, "MESSAGE-1");
    stopDuring(registration);

    // Its hash was never stored: the same call makes the account now, whole.
    start();
    EXPECT_FALSE(local->server.database().findAccount("ann@example.com"));
    const SocketCall again(port(), registration);
    ASSERT_TRUE(runEventLoopUntil([&] { return working > 1 || again.isDone(); }));
    mayGoOn.release();
    ASSERT_TRUE(runEventLoopUntil([&] { return again.isDone(); }));
    const SocketReply reply = again.reply();
    ASSERT_EQ(reply.status, "SUCCESS");
    const StoredRows stored(options.databasePath);
    EXPECT_TRUE(stored.isWhole());
    EXPECT_EQ(stored.countedOf(accountOf(reply)), stored.recountOf(accountOf(reply)));
}

/// A large set-up, stopped while its request is half there, and once it has been answered.
TEST_F(Stopping, DuringASetUpWrite) {
    const SocketReply owner = signIn();
    ASSERT_EQ(owner.status, "SUCCESS");
    const int account = accountOf(owner);
    const int league = owner.object.items().front()["id"].toInt();
    const StoredRows stored(options.databasePath);
    QString before;
    for (const bool isWhole : {false, true}) {
        SCOPED_TRACE(isWhole);
        const QString setup(qsizetype(4) << 20, isWhole ? 'b' : 'a');
        const QByteArray request = amfRequest(remoteCall("saveLeagueSetupInfo", {league, setup}), owner.cookie);
        const QByteArray sent = isWhole ? request : request.first(request.size() / 2);
        std::atomic<bool> isDelivered = false;
        RawConnection connection(port());
        std::thread sender([&] { isDelivered = connection.send(sent) && connection.waitUntilDelivered(); });
        const bool isThere = runEventLoopUntil(
            [&] { return isDelivered && (!isWhole || local->server.database().leagueSetup(league) == setup); });
        sender.join();
        ASSERT_TRUE(isThere);
        local.reset();

        start();
        EXPECT_TRUE(stored.isWhole());
        EXPECT_EQ(local->server.database().leagueSetup(league).value_or(QString()), isWhole ? setup : before);
        EXPECT_EQ(stored.countedOf(account), stored.recountOf(account));
        before = local->server.database().leagueSetup(league).value_or(QString());
    }
}

} // namespace
} // namespace tessellor::local
