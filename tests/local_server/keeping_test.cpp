#include "local_server/application/application_server.h"
#include "local_server/application/database.h"
#include "local_server/application/repeated_calls.h"
#include "local_server/application/sqlite.h"
#include "local_server/http_host.h"
#include "platform/encoding.h"
#include "support/platform/event_loop.h"
#include "support/server/socket_calls.h"
#include "support/server/stored_rows.h"
#include "support/server/test_local_server.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace tessellor::local {
namespace {

constexpr qint64 HOUR = qint64(3600) * 1000;
constexpr qint64 DAY = 24 * HOUR;

/// What the server keeps besides what it counts, as docs/local-server.md gives it.
constexpr qint64 UNCOUNTED_BYTES = qint64(1) << 20;

/// A local server on a real socket, with its database in a file that the test reads beside it, and its clock in the
/// test's hand.
class Keeping : public testing::Test {
protected:
    Keeping() {
        options.databasePath = home.filePath("server.sqlite");
        options.uptime = [this] { return uptime; };
        restart();
    }

    void restart() {
        local.reset();
        local.emplace(options);
    }

    SocketReply call(const amf::Call& call, const QString& cookie = {}, const QString& from = "127.0.0.1") {
        return callOverSocket(local->host.port(), call, cookie, from);
    }

    SocketReply signIn() { return call(remoteCall("login", {options.email, options.password})); }

    /// Whether the session still opens the account.
    bool isOpen(const QString& cookie, int account) {
        return call(remoteCall("retrieveAccountSetup", {account}), cookie).status != ApplicationServer::NOT_ALLOWED;
    }

    qint64 fileBytes() const { return QFileInfo(options.databasePath).size(); }

    QTemporaryDir home;
    Millis uptime{0};
    LocalServerOptions options = cheapServerOptions();
    std::optional<HostedLocalServer> local;
    StoredRows stored{home.filePath("server.sqlite")};
};

/// Each slot's first answer holds its descriptor, which a later call may shrink in the slot: the answer counts for as
/// long as it is kept, so a loop of both stops at the account's cap, and the file grows by no more than was counted.
TEST_F(Keeping, FirstAnswersCountForTheirAccountUntilTheyAreForgotten) {
    constexpr qint64 ALL = qint64(32) << 20;
    options.maxStoredBytes = ALL;
    restart();
    const SocketReply owner = signIn();
    const int account = accountOf(owner);
    Database& database = local->server.database();
    const qint64 fileBefore = fileBytes();
    const qint64 countedBefore = database.storedBytes();
    qint64 mostCounted = countedBefore;

    // A quarter of what the account may take.
    const QString descriptor(ALL / 8 / 4, 'd');
    int rounds = 0;
    SocketReply refused;
    for (;; ++rounds) {
        ASSERT_LT(rounds, 10);
        const amf::Call addition = remoteCall("addNewLeague", {account, descriptor}, QString("MESSAGE-%1").arg(rounds));
        const SocketReply slot = call(addition, owner.cookie);
        mostCounted = std::max(mostCounted, database.storedBytes());
        if (slot.status != "SUCCESS") {
            refused = slot;
            break;
        }
        const int league = slot.object["id"].toInt();
        ASSERT_EQ(call(remoteCall("updateSubscriptionType", {league, "FREE"}), owner.cookie).status, "SUCCESS");
        EXPECT_EQ(stored.countedOf(account), stored.recountOf(account));
    }
    // The third slot and the answers of the first two would pass the cap.
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(refused.status, ApplicationServer::STORAGE_FULL);
    EXPECT_LE(database.storedBytesOf(Database::storerOf(account)), ALL / 8);
    EXPECT_EQ(stored.countedOf(account), stored.recountOf(account));
    EXPECT_LE(fileBytes() - fileBefore, mostCounted - countedBefore + UNCOUNTED_BYTES);

    // An hour on they are forgotten, and the room is the account's again.
    uptime += Millis(RepeatedCalls::KEPT_FOR);
    EXPECT_EQ(call(remoteCall("addNewLeague", {account, descriptor}, "MESSAGE-LATER"), owner.cookie).status, "SUCCESS");
    EXPECT_EQ(stored.countedOf(account), stored.recountOf(account));
    EXPECT_LE(fileBytes() - fileBefore, mostCounted - countedBefore + UNCOUNTED_BYTES);
}

/// A call refused changes nothing, and leaves nothing behind: its repeat is carried out anew.
TEST_F(Keeping, RefusedCallsKeepNoAnswer) {
    const SocketReply owner = signIn();
    const int account = accountOf(owner);
    int slotCount = static_cast<int>(std::ssize(owner.object.items())) - 1;
    for (; slotCount < ApplicationServer::MAX_SLOTS; ++slotCount) {
        const amf::Call addition = remoteCall("addNewLeague", {account, "FULL"}, QString("SLOT-%1").arg(slotCount));
        ASSERT_EQ(call(addition, owner.cookie).status, "SUCCESS");
    }
    const int kept = stored.keptAnswers();
    ASSERT_GT(kept, 0);

    const QByteArray broken("not a zlib stream");
    const struct {
        amf::Call call;
        const char* status;
    } refusals[]{
        {remoteCall("addNewLeague", {account, "FULL"}, "PAST-THE-CAP"), ApplicationServer::STORAGE_FULL},
        {remoteCall("register", {options.email, "another", "FULL", "FULL"}, "TAKEN"), "WARNING_USERNAME_TAKEN"},
        {remoteCall("submitTicketNew", {"", "LC-004", "1000", broken, broken}, "BROKEN"),
         ApplicationServer::BAD_REQUEST},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.call.operation.toStdString());
        for (int each = 0; each < 3; ++each)
            EXPECT_EQ(call(refusal.call, owner.cookie).status, refusal.status);
        EXPECT_EQ(stored.keptAnswers(), kept);
    }
    EXPECT_EQ(stored.countedOf(account), stored.recountOf(account));
}

/// Right sign-ins in a loop: each opens a session, and the oldest beyond the bound ends. Other accounts keep theirs.
TEST_F(Keeping, SignInsInALoopEndTheOldestSessionsOfTheirAccount) {
    const SocketReply ann = call(remoteCall("register", {"ann@example.com", "ann's", "FULL", "FULL"}));
    ASSERT_EQ(ann.status, "SUCCESS");
    std::vector<QString> cookies;
    int account = 0;
    for (int each = 0; each < 3 * Database::MAX_SESSIONS; ++each) {
        const SocketReply reply = signIn();
        ASSERT_EQ(reply.status, "SUCCESS");
        cookies.push_back(reply.cookie);
        account = accountOf(reply);
        ASSERT_LE(stored.sessionsOf(account), Database::MAX_SESSIONS) << each;
    }
    EXPECT_EQ(stored.sessionsOf(account), Database::MAX_SESSIONS);
    for (std::size_t each = 0; each < cookies.size(); ++each)
        EXPECT_EQ(isOpen(cookies[each], account), each + Database::MAX_SESSIONS >= cookies.size()) << each;
    EXPECT_TRUE(isOpen(ann.cookie, accountOf(ann)));
    EXPECT_EQ(stored.sessionsOf(accountOf(ann)), 1);
}

/// The machine's clock a day ahead in one run, and right in the next: the next run's time goes on from where the first
/// left it, at the pace of the clock, so that the quotas of an hour last an hour.
TEST_F(Keeping, AfterTheClockIsSetBackTheServersTimeMovesOnWithIt) {
    const SocketReply owner = signIn();
    const int account = accountOf(owner);
    uptime += Millis(DAY);
    EXPECT_FALSE(isOpen(owner.cookie, account));
    const SocketReply fresh = signIn();
    restart();
    EXPECT_FALSE(isOpen(owner.cookie, account));
    EXPECT_TRUE(isOpen(fresh.cookie, account));

    const auto registration = [&](int each) {
        const QString email = QString("new%1@example.com").arg(each);
        return call(remoteCall("register", {email, "theirs", "FULL", "FULL"}), {}, "127.0.0.9").status;
    };
    for (int each = 0; each < ApplicationServer::REGISTRATIONS_AN_HOUR; ++each)
        ASSERT_EQ(registration(each), "SUCCESS") << each;
    EXPECT_EQ(registration(ApplicationServer::REGISTRATIONS_AN_HOUR), ApplicationServer::TOO_MANY);
    uptime += Millis(HOUR);
    EXPECT_EQ(registration(ApplicationServer::REGISTRATIONS_AN_HOUR), "SUCCESS");
    // The fresh session ends for want of use, by the clock.
    uptime += Millis(Database::SESSION_IDLE_LIMIT);
    EXPECT_FALSE(isOpen(fresh.cookie, account));
}

/// The same with the database alone, stopped cleanly or as by a crash (its file copied as it lay while it was open).
TEST(ServerTime, GoesOnFromTheLatestTimeGivenWhenTheClockIsSetBack) {
    for (const bool isCrash : {false, true}) {
        SCOPED_TRACE(isCrash);
        const QTemporaryDir home;
        const QString path = home.filePath("server.sqlite");
        const QString crashed = home.filePath("crashed.sqlite");
        qint64 clock = qint64(1'800'000'000) * 1000;
        const auto machine = [&] { return clock; };
        int account = 0;
        QString ended;
        QString open;
        qint64 latest = 0;
        {
            Database database(path, 1, machine);
            account = database.addAccount("ann@example.com", "secret", "");
            ended = database.openSession(account);
            clock += Database::SESSION_IDLE_LIMIT;
            open = database.openSession(account);
            EXPECT_FALSE(database.accountOfSession(ended));
            latest = database.now();
            if (isCrash) {
                ASSERT_TRUE(QFile::copy(path, crashed));
            }
        }
        clock -= DAY;
        Database database(isCrash ? crashed : path, 1, machine);
        const qint64 first = database.now();
        // After a crash it may start a little later than it stopped, never earlier.
        EXPECT_GE(first, latest);
        EXPECT_LE(first, isCrash ? latest + 60'000 : latest);
        clock += 1000;
        EXPECT_EQ(database.now(), first + 1000);
        EXPECT_FALSE(database.accountOfSession(ended));
        EXPECT_EQ(database.accountOfSession(open), account);
        clock += Database::SESSION_IDLE_LIMIT;
        EXPECT_FALSE(database.accountOfSession(open));
    }
}

/// A database of before kept answers were counted: they are found, and forgotten in their time, as before.
TEST(KeptAnswers, ThoseKeptBeforeTheyWereCountedAreStillFoundAndForgotten) {
    const QTemporaryDir home;
    const QString path = home.filePath("server.sqlite");
    qint64 clock = qint64(1'800'000'000) * 1000;
    const QByteArray key("an old call");
    const QByteArray packet("its answer");
    {
        const Sqlite sql(path);
        sql.run("CREATE TABLE kept_answers (call_key BLOB PRIMARY KEY, packet BLOB NOT NULL, account INTEGER,"
                " kept INTEGER NOT NULL)");
        sql.run("INSERT INTO kept_answers VALUES (?, ?, 7, ?)", {key, packet, clock});
    }
    Database database(path, 1, [&] { return clock; });
    const qint64 counted = database.storedBytes();
    const std::optional<Database::KeptAnswer> old = database.keptAnswer(key, RepeatedCalls::KEPT_FOR);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->packet, packet);
    EXPECT_EQ(old->account, 7);

    database.keepAnswer("a new call", {"its answer", 7}, Database::storerOf(7), RepeatedCalls::KEPT_FOR);
    EXPECT_EQ(database.storedBytes(), counted + Database::ROW_BYTES + 10 + 10);
    clock += RepeatedCalls::KEPT_FOR;
    database.forgetAnswers(RepeatedCalls::KEPT_FOR);
    EXPECT_FALSE(database.keptAnswer(key, RepeatedCalls::KEPT_FOR));
    EXPECT_FALSE(database.keptAnswer("a new call", RepeatedCalls::KEPT_FOR));
    EXPECT_EQ(database.storedBytes(), counted);
}

} // namespace
} // namespace tessellor::local
