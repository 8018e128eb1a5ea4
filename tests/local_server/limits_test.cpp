#include "local_server/application/application_server.h"
#include "local_server/application/call_limits.h"
#include "local_server/application/database.h"
#include "local_server/application/repeated_calls.h"
#include "local_server/http_host.h"
#include "platform/encoding.h"
#include "support/platform/event_loop.h"
#include "support/platform/printers.h"
#include "support/server/raw_calls.h"
#include "support/server/test_local_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <semaphore>
#include <thread>

namespace tessellor::local {
namespace {

/// One request over a socket of its own, from a chosen address on loopback, written as a client would.
class Exchange {
public:
    Exchange(int port, const QByteArray& request, const QString& from = "127.0.0.1") {
        QObject::connect(&_socket, &QTcpSocket::readyRead, [this] { _received += _socket.readAll(); });
        _socket.bind(QHostAddress(from));
        _socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        _socket.write(request);
    }

    bool isDone() const { return _socket.state() == QAbstractSocket::UnconnectedState; }
    bool isWrittenOut() const { return isDone() || _socket.bytesToWrite() == 0; }
    const QByteArray& received() const { return _received; }
    QByteArray body() const { return _received.sliced(_received.indexOf("\r\n\r\n") + 4); }

private:
    QTcpSocket _socket;
    QByteArray _received;
};

struct Reply {
    QString status;
    amf::Value object;
    QString cookie; ///< What `Set-Cookie` sets, up to its first ";".
};

Reply replyOf(const Exchange& exchange) {
    Reply reply;
    const QByteArray& received = exchange.received();
    if (const qsizetype start = received.indexOf("Set-Cookie: "); start >= 0) {
        const qsizetype from = start + qsizetype(std::strlen("Set-Cookie: "));
        reply.cookie = QString::fromUtf8(received.sliced(from, received.indexOf(';', from) - from));
    }
    const amf::Answer answer = amf::decodeAnswer(exchange.body());
    const auto& result = std::get<amf::Value>(answer);
    reply.status = result["error"].toText();
    reply.object = result["object"];
    return reply;
}

/// A local server on a real socket, with its database in a file and its clock in the test's hand.
class Limits : public testing::Test {
protected:
    Limits() {
        options.databasePath = home.filePath("server.sqlite");
        options.uptime = [this] { return uptime; };
        restartServer();
    }

    void restartServer() {
        local.reset();
        local.emplace(options);
    }

    Reply call(const amf::Call& call, const QString& cookie = {}, const QString& from = "127.0.0.1") {
        const Exchange exchange(local->host.port(), amfRequest(call, cookie), from);
        EXPECT_TRUE(runEventLoopUntil([&] { return exchange.isDone(); }));
        return replyOf(exchange);
    }

    static amf::Call remote(const char* operation, amf::Array arguments, const QString& messageId = {}) {
        return {REMOTING_DESTINATION, operation, std::move(arguments), messageId};
    }

    Reply signIn(const QString& password, const QString& from = "127.0.0.1", const QString& email = {}) {
        return call(remote("login", {email.isEmpty() ? options.email : email, password}), {}, from);
    }

    /// Each piece of work set apart counts itself in `working`, then waits for `mayGoOn`.
    void holdWorkApart() {
        options.onWorkApart = [this] {
            ++working;
            EXPECT_TRUE(mayGoOn.try_acquire_for(std::chrono::seconds(60)));
        };
        restartServer();
    }

    QTemporaryDir home;
    Millis uptime{0};
    std::counting_semaphore<> mayGoOn{0};
    std::atomic<int> working = 0;
    LocalServerOptions options = cheapServerOptions();
    std::optional<HostedLocalServer> local;
};

/// A quarter of the real hash, for the tests that time sign-ins beside a flood: each still waits far longer than a call
/// takes to answer, and the other tests that run beside them disturb their times less.
int slowHashRounds() {
    return LocalServerOptions().passwordRounds / 4;
}

int accountOf(const Reply& reply) {
    return reply.object.items().back()["id"].toInt();
}

TEST_F(Limits, OnlyTheSameRequestIsARepeat) {
    const QString descriptor = "FULL";
    const auto registration = [&](const QString& email, const QString& password) {
        return remote("register", {email, password, descriptor, descriptor}, "MESSAGE-1");
    };
    const Reply first = call(registration("ann@example.com", "ann's"));
    ASSERT_EQ(first.status, "SUCCESS");
    ASSERT_FALSE(first.cookie.isEmpty());

    // Another e-mail address under the same message ID is another account, with a session of its own.
    const Reply other = call(registration("eve@example.com", "eve's"));
    EXPECT_EQ(other.status, "SUCCESS");
    EXPECT_NE(accountOf(other), accountOf(first));
    EXPECT_NE(other.cookie, first.cookie);
    // The first address without its password opens nothing.
    const Reply guessed = call(registration("ann@example.com", "guess"));
    EXPECT_EQ(guessed.status, "WARNING_USERNAME_TAKEN");
    EXPECT_TRUE(guessed.cookie.isEmpty());
    // The true repeat is answered as the first time, with a session that works.
    const Reply repeated = call(registration("ann@example.com", "ann's"));
    EXPECT_EQ(repeated.status, "SUCCESS");
    EXPECT_EQ(accountOf(repeated), accountOf(first));
    EXPECT_EQ(call(remote("retrieveAccountSetup", {accountOf(first)}), repeated.cookie).status,
              "WARNING_NO_ACCOUNT_INFO");

    // A ticket's time stamp is taken at each sending; other content under a used ID is a ticket of its own.
    const auto ticket = [&](const QString& sentAt, const QByteArray& comment) {
        return remote("submitTicketNew",
                      {"ann@example.com", "LC-004", sentAt, zlibCompress(comment), zlibCompress("{}")}, "MESSAGE-2");
    };
    EXPECT_EQ(call(ticket("1000", R"({"USER_COMMENTS": "one"})")).status, "SUCCESS");
    EXPECT_EQ(call(ticket("1500", R"({"USER_COMMENTS": "one"})")).status, "SUCCESS");
    EXPECT_EQ(call(ticket("2000", R"({"USER_COMMENTS": "two"})")).status, "SUCCESS");
    const std::vector<SupportRequest> requests = local->server.database().supportRequests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[1].basicData, R"({"USER_COMMENTS": "two"})");
}

TEST_F(Limits, ARepeatIsAnsweredAsTheFirstTimeAfterARestartButNotAfterAnHour) {
    const Reply signedIn = signIn(options.password);
    const int account = accountOf(signedIn);
    const amf::Call addition = remote("addNewLeague", {account, "FULL"}, "MESSAGE-3");
    const Reply first = call(addition, signedIn.cookie);
    ASSERT_EQ(first.status, "SUCCESS");
    const std::size_t slotCount = local->server.database().leaguesOf(account).size();

    restartServer();
    const Reply repeated = call(addition, signedIn.cookie);
    EXPECT_EQ(repeated.status, "SUCCESS");
    EXPECT_EQ(repeated.object["id"].toInt(), first.object["id"].toInt());
    EXPECT_EQ(local->server.database().leaguesOf(account).size(), slotCount);

    // For an hour, and no longer, though nothing else has been kept since.
    const amf::Call another = remote("addNewLeague", {account, "FULL"}, "MESSAGE-4");
    const int made = call(another, signedIn.cookie).object["id"].toInt();
    uptime += Millis(RepeatedCalls::KEPT_FOR - 1);
    EXPECT_EQ(call(another, signedIn.cookie).object["id"].toInt(), made);
    uptime += Millis(1);
    const Reply later = call(another, signedIn.cookie);
    EXPECT_EQ(later.status, "SUCCESS");
    EXPECT_NE(later.object["id"].toInt(), made);
}

TEST_F(Limits, SupportRequestsAreBoundedInSizeAndInNumber) {
    const auto ticket = [&](qsizetype documentBytes) {
        return remote("submitTicketNew",
                      {"", "LC-004", "1000", zlibCompress(QByteArray(documentBytes, 'a')), zlibCompress("{}")});
    };
    const auto mail = [&](qsizetype bodyLength) {
        return remote("writeEmail", {"help@example.com", "", "", "Subject", QString(bodyLength, 'a'), "", ""});
    };
    // Two such documents would take 10 MB of disk.
    const qsizetype maxDocument = ApplicationServer::MAX_SUPPORT_DOCUMENT_BYTES;
    ASSERT_LT(maxDocument, qsizetype(5) << 20);
    EXPECT_EQ(call(ticket(qsizetype(5) << 20)).status, ApplicationServer::BAD_REQUEST);
    EXPECT_EQ(call(ticket(maxDocument + 1)).status, ApplicationServer::BAD_REQUEST);
    EXPECT_EQ(call(mail(ApplicationServer::MAX_MAIL_LENGTH)).status, ApplicationServer::BAD_REQUEST);
    EXPECT_TRUE(local->server.database().supportRequests().empty());
    EXPECT_TRUE(local->server.database().mails().empty());
    EXPECT_EQ(call(ticket(maxDocument)).status, "SUCCESS");
    EXPECT_EQ(call(mail(1000)).status, "SUCCESS");

    // Each kind is counted apart, by address, over the last minute. The calls above count too.
    for (const auto& [request, made] : {std::pair{ticket(10), 3}, {mail(10), 2}}) {
        SCOPED_TRACE(request.operation.toStdString());
        for (int more = made; more < ApplicationServer::SUPPORT_CALLS_A_MINUTE; ++more)
            ASSERT_EQ(call(request).status, "SUCCESS") << more;
        EXPECT_EQ(call(request).status, ApplicationServer::TOO_MANY);
        EXPECT_EQ(call(request, {}, "127.0.0.2").status, "SUCCESS");
    }
    // Those of the first address that were not refused, and the one from the second.
    EXPECT_EQ(local->server.database().supportRequests().size(), ApplicationServer::SUPPORT_CALLS_A_MINUTE - 2 + 1);
    uptime += Millis(60'000);
    EXPECT_EQ(call(ticket(10)).status, "SUCCESS");
    EXPECT_EQ(call(mail(10)).status, "SUCCESS");
}

TEST_F(Limits, SupportRequestsAndMailsTakeNoMoreThanTheirShareOfTheDisk) {
    constexpr qint64 ALL = qint64(1) << 20;
    constexpr qsizetype DOCUMENT_BYTES = 40'000;
    options.maxStoredBytes = ALL;
    restartServer();
    const auto ticket = [&] {
        return remote("submitTicketNew",
                      {"", "LC-004", "1000", zlibCompress(QByteArray(DOCUMENT_BYTES, 'a')), zlibCompress("{}")});
    };
    const auto mail =
        remote("writeEmail", {"help@example.com", "", "", "Subject", QString(DOCUMENT_BYTES, 'a'), "", ""});

    // Callers who are not signed in share a quarter, whatever their address: tickets and mails alike.
    int stored = 0;
    for (int each = 0; each < 20; ++each) {
        const QString from = QString("127.0.0.%1").arg(each + 2);
        const Reply reply = call(each % 2 == 0 ? ticket() : mail, {}, from);
        if (reply.status != "SUCCESS") {
            EXPECT_EQ(reply.status, ApplicationServer::STORAGE_FULL) << each;
            break;
        }
        ++stored;
    }
    EXPECT_EQ(stored, ALL / 4 / (DOCUMENT_BYTES + 20));
    const auto storedInAll = [&] {
        return local->server.database().supportRequests().size() + local->server.database().mails().size();
    };
    EXPECT_EQ(storedInAll(), std::size_t(stored));

    // A signed-in account has a share of its own, and the count outlasts a restart.
    const Reply signedIn = signIn(options.password);
    int storedByAccount = 0;
    while (call(ticket(), signedIn.cookie).status == "SUCCESS")
        ASSERT_LT(++storedByAccount, 20);
    EXPECT_EQ(storedByAccount, ALL / 8 / (DOCUMENT_BYTES + 20));
    restartServer();
    EXPECT_EQ(call(ticket(), signedIn.cookie).status, ApplicationServer::STORAGE_FULL);
    EXPECT_EQ(call(ticket(), {}, "127.0.0.99").status, ApplicationServer::STORAGE_FULL);
    EXPECT_EQ(storedInAll(), std::size_t(stored + storedByAccount));
}

/// Strangers, each signed in to an account of its own and from an address of its own, fill what they may: tickets,
/// then slots with large set-ups, then tickets as guests. The owner's own share stays his.
TEST_F(Limits, StrangersCannotTakeAnAccountsShare) {
    constexpr qint64 ALL = qint64(8) << 20;
    constexpr qsizetype DOCUMENT_BYTES = 60'000;
    const auto ticket = [&](qsizetype bytes) {
        return remote("submitTicketNew",
                      {"", "LC-004", "1000", zlibCompress(QByteArray(bytes, 'a')), zlibCompress("{}")});
    };
    const QString setup(4 * DOCUMENT_BYTES, 'a');
    for (const int strangers : {6, 20, 100}) {
        SCOPED_TRACE(strangers);
        options.databasePath = home.filePath(QString("strangers-%1.sqlite").arg(strangers));
        options.maxStoredBytes = ALL;
        restartServer();
        int made = 0;
        for (int stranger = 0; stranger < strangers; ++stranger) {
            const QString from = QString("127.7.%1.%2").arg(stranger / 200).arg(stranger % 200 + 1);
            const QString email = QString("stranger%1@example.com").arg(stranger);
            const Reply account = call(remote("register", {email, "theirs", "FULL", "FULL"}), {}, from);
            if (account.status == ApplicationServer::STORAGE_FULL)
                continue;
            ASSERT_EQ(account.status, "SUCCESS");
            ++made;
            for (int tickets = 0; call(ticket(DOCUMENT_BYTES), account.cookie, from).status == "SUCCESS"; ++tickets)
                ASSERT_LT(tickets, 20);
            for (int more = 0;; ++more) {
                ASSERT_LT(more, 20);
                const Reply slot = call(remote("addNewLeague", {accountOf(account), "FULL"}), account.cookie, from);
                if (slot.status != "SUCCESS")
                    break;
                const int league = slot.object["id"].toInt();
                if (call(remote("saveLeagueSetupInfo", {league, setup}), account.cookie, from).status != "SUCCESS")
                    break;
            }
            for (int tickets = 0; call(ticket(DOCUMENT_BYTES), {}, from).status == "SUCCESS"; ++tickets)
                ASSERT_LT(tickets, 40);
        }
        // Every account made had room for its share, and no more were made than have room.
        EXPECT_EQ(made, std::min(strangers, ApplicationServer::MAX_ACCOUNTS - 1));

        const Reply owner = signIn(options.password);
        ASSERT_EQ(owner.status, "SUCCESS");
        EXPECT_EQ(call(ticket(4000), owner.cookie).status, "SUCCESS");
        EXPECT_EQ(call(remote("writeEmail", {"help@example.com", "", "", "Subject", QString(4000, 'a'), "", ""}),
                       owner.cookie)
                      .status,
                  "SUCCESS");
        const int ownSlot = owner.object.items().front()["id"].toInt();
        EXPECT_EQ(call(remote("saveLeagueSetupInfo", {ownSlot, QString(8000, 'a')}), owner.cookie).status, "SUCCESS");

        // Guests kept to their share, and all to what may be stored.
        Database& database = local->server.database();
        EXPECT_LE(database.storedBytesOf("guests"), ALL / 4);
        EXPECT_GE(database.storedBytesOf("guests"), ALL / 4 - DOCUMENT_BYTES - 2 * Database::ROW_BYTES);
        EXPECT_LE(database.storedBytes(), ALL);
    }
}

/// Calls that would each store a little more, in a loop, stop at their caps, and nothing stored is left uncounted.
TEST_F(Limits, WritesInALoopStopAtTheirCaps) {
    constexpr qint64 ALL = qint64(4) << 20;
    options.maxStoredBytes = ALL;
    restartServer();
    Database& database = local->server.database();
    const Reply owner = signIn(options.password);
    const int account = accountOf(owner);

    // Slots, empty or not, are capped by number.
    int slotCount = static_cast<int>(std::ssize(owner.object.items())) - 1;
    while (call(remote("addNewLeague", {account, "FULL"}), owner.cookie).status == "SUCCESS")
        ASSERT_LE(++slotCount, ApplicationServer::MAX_SLOTS);
    EXPECT_EQ(slotCount, ApplicationServer::MAX_SLOTS);
    EXPECT_EQ(std::ssize(database.leaguesOf(account)), ApplicationServer::MAX_SLOTS);

    // A set-up as large as a request may be is refused beyond the account's share.
    const int league = database.leaguesOf(account).back().leagueId;
    EXPECT_EQ(call(remote("saveLeagueSetupInfo", {league, QString(ALL / 8, 'a')}), owner.cookie).status,
              ApplicationServer::STORAGE_FULL);
    EXPECT_FALSE(database.leagueSetup(league).has_value());
    EXPECT_EQ(call(remote("saveAccountSetup", {account, QString(ALL / 8, 'a')}), owner.cookie).status,
              ApplicationServer::STORAGE_FULL);
    EXPECT_LE(database.storedBytesOf(Database::storerOf(account)), ALL / 8);

    // Empty tickets count.
    const qint64 guestsBefore = database.storedBytesOf("guests");
    for (int each = 0; each < 50; ++each)
        ASSERT_EQ(call(remote("submitTicketNew", {"", "", "", zlibCompress(""), zlibCompress("")})).status, "SUCCESS");
    EXPECT_GE(database.storedBytesOf("guests") - guestsBefore, 50 * Database::ROW_BYTES);

    // An e-mail address longer than the standards allow is refused before it is hashed or stored.
    const QString longest = QString(254 - 12, 'a') + "@example.com";
    for (const auto& [email, status] : {std::pair{longest + "a", ApplicationServer::BAD_REQUEST},
                                        {QString(1 << 20, 'a') + "@example.com", ApplicationServer::BAD_REQUEST},
                                        {longest, "SUCCESS"}}) {
        SCOPED_TRACE(email.size());
        EXPECT_EQ(call(remote("register", {email, "secret", "FULL", "FULL"}), {}, "127.0.0.5").status, status);
    }
    EXPECT_FALSE(database.findAccount(longest + "a"));
}

TEST_F(Limits, HashingAndUnpackingLeaveTheServerFreeToAnswer) {
    std::atomic<bool> isWorking = false;
    std::atomic<bool> isOnServerThread = false;
    std::binary_semaphore goOn(0);
    options.onWorkApart = [&] {
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
            isOnServerThread = true;
            return;
        }
        isWorking = true;
        EXPECT_TRUE(goOn.try_acquire_for(std::chrono::seconds(60)));
        isWorking = false;
    };
    restartServer();

    const QByteArray document = zlibCompress(QByteArray(1 << 20, 'a'));
    for (const amf::Call& slow : {remote("register", {"ann@example.com", "ann's", "FULL", "FULL"}),
                                  remote("submitTicketNew", {"", "LC-004", "1000", document, document}),
                                  remote("login", {options.email, "x"})}) {
        SCOPED_TRACE(slow.operation.toStdString());
        const Exchange pending(local->host.port(), amfRequest(slow));
        ASSERT_TRUE(runEventLoopUntil([&] { return isWorking || pending.isDone(); }));
        EXPECT_TRUE(isWorking);
        EXPECT_EQ(call(remote("getServerTime", {})).status, "SUCCESS");
        EXPECT_FALSE(pending.isDone());

        goOn.release();
        ASSERT_TRUE(runEventLoopUntil([&] { return pending.isDone(); }));
        EXPECT_NE(replyOf(pending).status, ApplicationServer::TOO_MANY);
    }
    EXPECT_FALSE(isOnServerThread);
    EXPECT_EQ(local->server.database().supportRequests().size(), 1U);
    EXPECT_TRUE(local->server.database().findAccount("ann@example.com").has_value());
}

TEST_F(Limits, WrongPasswordsForOtherNamesLeaveTheOwnerAlone) {
    const QStringList others{"bea@example.com", "cy@example.com", "dee@example.com"};
    for (const QString& email : others)
        ASSERT_EQ(call(remote("register", {email, "theirs", "FULL", "FULL"}), {}, "127.0.0.3").status, "SUCCESS");

    // From the address that every app signs in from: as many wrong passwords as are answered at once, for each name.
    for (const QString& email : others + QStringList{"nobody@example.com", options.email}) {
        for (int guess = 0; guess < Guesses::FREE_WRONG; ++guess)
            ASSERT_NE(signIn("guess", "127.0.0.1", email).status, ApplicationServer::TOO_MANY) << guess;
    }
    // Failures for the sample account from addresses of their own: one each, and past the free ones from one.
    for (int from = 2; from < 12; ++from)
        ASSERT_EQ(signIn("guess", QString("127.0.1.%1").arg(from)).status, "WARNING_PASSWORD_MISMATCH") << from;
    for (int guess = 0; guess <= Guesses::FREE_WRONG; ++guess)
        ASSERT_EQ(signIn("guess", "127.0.0.2").status, "WARNING_PASSWORD_MISMATCH") << guess;

    EXPECT_EQ(signIn(options.password).status, "SUCCESS");
    EXPECT_EQ(signIn(options.password, "127.0.0.4").status, "SUCCESS");
    for (const char* from : {"127.0.0.1", "127.0.0.2"})
        EXPECT_EQ(signIn("theirs", from, others[0]).status, "SUCCESS") << from;
}

/// For one account: a couple of checks at a time, the others in order, and only a few from one address. A name that no
/// account has is answered at once, without a hash.
TEST_F(Limits, PasswordChecksWaitTheirTurnForEachName) {
    ASSERT_EQ(call(remote("register", {"bea@example.com", "bea's", "FULL", "FULL"}), {}, "127.0.0.9").status,
              "SUCCESS");
    holdWorkApart();
    EXPECT_EQ(signIn("guess", "127.0.0.1", "nobody@example.com").status, "WARNING_INVALID_USERNAME");
    EXPECT_EQ(working, 0);

    for (const QString& email : {options.email, QString("bea@example.com")}) {
        SCOPED_TRACE(email.toStdString());
        const char* mismatch = "WARNING_PASSWORD_MISMATCH";
        working = 0;
        std::vector<std::unique_ptr<Exchange>> guesses;
        const auto guess = [&](const QString& from) {
            guesses.push_back(
                std::make_unique<Exchange>(local->host.port(), amfRequest(remote("login", {email, "guess"})), from));
        };
        // As many from one address as are answered at once, and one each from others.
        for (int each = 0; each < Guesses::FREE_WRONG; ++each)
            guess("127.0.0.1");
        for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4"})
            guess(from);
        const auto answered = [&] {
            return std::ranges::count_if(guesses, [](const auto& each) { return each->isDone(); });
        };
        ASSERT_TRUE(runEventLoopUntil([&] { return working == Guesses::SHARED_AT_ONCE; }));
        EXPECT_EQ(answered(), 0);
        // Another name goes on meanwhile.
        EXPECT_EQ(call(remote("getServerTime", {})).status, "SUCCESS");

        const int checks = static_cast<int>(guesses.size());
        for (int check = Guesses::SHARED_AT_ONCE + 1; check <= checks; ++check) {
            mayGoOn.release();
            ASSERT_TRUE(runEventLoopUntil([&] { return working == check; }));
        }
        mayGoOn.release(Guesses::SHARED_AT_ONCE);
        ASSERT_TRUE(runEventLoopUntil([&] { return answered() == std::ssize(guesses); }));
        EXPECT_EQ(working, checks);
        for (std::size_t checked = 0; checked < guesses.size(); ++checked)
            EXPECT_EQ(replyOf(*guesses[checked]).status, mismatch) << checked;
    }
}

/// The milliseconds that `exchange` took, running the event loop with `meanwhile` until it is done.
qint64 timeToAnswer(const std::function<std::unique_ptr<Exchange>()>& send, const std::function<void()>& meanwhile,
                    Reply& reply) {
    QElapsedTimer timer;
    timer.start();
    const std::unique_ptr<Exchange> exchange = send();
    EXPECT_TRUE(runEventLoopUntil([&] {
        meanwhile();
        return exchange->isDone();
    }));
    reply = exchange->isDone() ? replyOf(*exchange) : Reply{};
    return timer.elapsed();
}

/// Four loops of wrong passwords for the sample account, each sending the next as soon as an answer comes: from the
/// owner's own address, from a new address each time, or both. The owner gets in every time, and waits behind a few
/// checks at most, whatever the answers held back from the guessers.
TEST_F(Limits, AFloodOfGuessesNeverKeepsTheOwnerOut) {
    options.passwordRounds = slowHashRounds();
    restartServer();
    const auto ownerSignsIn = [&] {
        return std::make_unique<Exchange>(local->host.port(),
                                          amfRequest(remote("login", {options.email, options.password})));
    };
    Reply reply;
    // Alone, once to be known from this address, then as the measure.
    timeToAnswer(
        ownerSignsIn, [] {}, reply);
    ASSERT_EQ(reply.status, "SUCCESS");
    std::vector<double> aloneTimes;
    for (int each = 0; each < 3; ++each) {
        aloneTimes.push_back(static_cast<double>(timeToAnswer(
            ownerSignsIn, [] {}, reply)));
        ASSERT_EQ(reply.status, "SUCCESS");
    }
    const double alone = std::max(1.0, medianOf(aloneTimes));

    constexpr int LOOPS = 4;
    struct Case {
        const char* name;
        bool fromOwnAddress;
        bool fromOthers;
    };
    for (const Case& each :
         {Case{"own address", true, false}, {"other addresses", false, true}, {"both", true, true}}) {
        SCOPED_TRACE(each.name);
        std::vector<std::unique_ptr<Exchange>> loops(2 * LOOPS);
        int sent = 0;
        int answered = 0;
        const auto flood = [&] {
            for (std::size_t loop = 0; loop < loops.size(); ++loop) {
                const bool isOwnAddress = loop < LOOPS;
                if (!(isOwnAddress ? each.fromOwnAddress : each.fromOthers))
                    continue;
                if (loops[loop] && !loops[loop]->isDone())
                    continue;
                answered += loops[loop] ? 1 : 0;
                ++sent;
                const QString from =
                    isOwnAddress ? QString("127.0.0.1") : QString("127.1.%1.%2").arg(sent / 250).arg(sent % 250 + 1);
                loops[loop] = std::make_unique<Exchange>(local->host.port(),
                                                         amfRequest(remote("login", {options.email, "guess"})), from);
            }
        };
        std::vector<double> took;
        for (int attempt = 0; attempt < 3; ++attempt) {
            SCOPED_TRACE(attempt);
            QElapsedTimer between;
            between.start();
            ASSERT_TRUE(runEventLoopUntil([&] {
                flood();
                return between.elapsed() >= 300;
            }));
            took.push_back(static_cast<double>(timeToAnswer(ownerSignsIn, flood, reply)));
            EXPECT_EQ(reply.status, "SUCCESS");
        }
        // Behind the guessers' checks in his line, a few at a time: a generous bound.
        const double median = medianOf(took);
        EXPECT_LT(median, 40 * alone) << median << " ms, against " << alone << " ms alone";
        RecordProperty(std::string(each.name) + " ratio", static_cast<int>(median / alone));
        // The guesses kept coming all along, and each was answered.
        EXPECT_GE(answered, LOOPS);
        ASSERT_TRUE(runEventLoopUntil(
            [&] { return std::ranges::all_of(loops, [](const auto& loop) { return !loop || loop->isDone(); }); }));
        for (const auto& loop : loops) {
            if (loop) {
                EXPECT_THAT(replyOf(*loop).status,
                            testing::AnyOf("WARNING_PASSWORD_MISMATCH", ApplicationServer::TOO_MANY));
            }
        }
    }
}

/// The owner's own line outlasts a restart: a flood of strangers that fills the shared line keeps him waiting behind
/// none of them.
TEST_F(Limits, AnAddressKeepsItsOwnLineAfterARestart) {
    ASSERT_EQ(signIn(options.password).status, "SUCCESS");
    holdWorkApart();
    std::vector<std::unique_ptr<Exchange>> strangers;
    for (int each = 0; each < Guesses::SHARED_AT_ONCE + Guesses::MAX_WAITING; ++each)
        strangers.push_back(std::make_unique<Exchange>(local->host.port(),
                                                       amfRequest(remote("login", {options.email, "guess"})),
                                                       QString("127.4.0.%1").arg(each + 1)));
    ASSERT_TRUE(runEventLoopUntil([&] { return working == Guesses::SHARED_AT_ONCE; }));
    EXPECT_EQ(signIn("guess", "127.4.1.1").status, ApplicationServer::TOO_MANY);

    const Exchange owner(local->host.port(), amfRequest(remote("login", {options.email, options.password})));
    // His check begins beside the strangers' first two.
    ASSERT_TRUE(runEventLoopUntil([&] { return working == Guesses::SHARED_AT_ONCE + 1 || owner.isDone(); }));
    EXPECT_EQ(working, Guesses::SHARED_AT_ONCE + 1);
    mayGoOn.release(Guesses::SHARED_AT_ONCE + Guesses::MAX_WAITING + 1);
    ASSERT_TRUE(runEventLoopUntil([&] {
        return owner.isDone() && std::ranges::all_of(strangers, [](const auto& each) { return each->isDone(); });
    }));
    EXPECT_EQ(replyOf(owner).status, "SUCCESS");
}

/// An account known from many addresses checks a password from each of them while every worker is busy: the owner,
/// known from his own, waits behind one of its checks, not all of them.
TEST_F(Limits, AnAccountKnownFromManyAddressesTakesOneTurnAtATime) {
    const QString email = "bea@example.com";
    ASSERT_EQ(call(remote("register", {email, "bea's", "FULL", "FULL"}), {}, "127.0.0.9").status, "SUCCESS");
    const auto beasAddress = [](int each) { return QString("127.0.5.%1").arg(each + 1); };
    for (int each = 0; each < Guesses::MAX_KNOWN_CALLERS; ++each)
        ASSERT_EQ(signIn("bea's", beasAddress(each), email).status, "SUCCESS");
    ASSERT_EQ(signIn(options.password).status, "SUCCESS");

    // A ticket holds each worker, until one is let go; from then on that worker alone takes the checks, one more
    // each time that `checksLetGo` grows.
    const int workers = std::max(QThread::idealThreadCount(), HttpHost::MIN_WORKERS);
    std::atomic<bool> isOneWorkerFree = false;
    std::atomic<int> checksLetGo = 0;
    options.onWorkApart = [&, workers] {
        const int started = ++working;
        const auto waitFor = [](const auto& isLetGo) {
            for (int waited = 0; !isLetGo() && waited < 60'000; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
        if (started == 1)
            waitFor([&] { return isOneWorkerFree.load(); });
        else if (started <= workers)
            EXPECT_TRUE(mayGoOn.try_acquire_for(std::chrono::seconds(60)));
        else
            waitFor([&, started] { return checksLetGo >= started - workers; });
    };
    restartServer();
    std::vector<std::unique_ptr<Exchange>> exchanges;
    for (int each = 0; each < workers; ++each) {
        const amf::Call ticket =
            remote("submitTicketNew", {"ann@example.com", "LC-004", "1000", zlibCompress("{}"), zlibCompress("{}")},
                   QString("TICKET-%1").arg(each));
        exchanges.push_back(
            std::make_unique<Exchange>(local->host.port(), amfRequest(ticket), QString("127.0.6.%1").arg(each + 1)));
    }
    ASSERT_TRUE(runEventLoopUntil([&] { return working == workers; }));
    // Each check is handed to the workers once the server's thread has its request, and has turned once more.
    const auto handedOver = [&](const char* name, int count) {
        ASSERT_TRUE(runEventLoopUntil([&] { return local->router.count(name) == count; }));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    std::vector<std::unique_ptr<Exchange>> checks;
    for (int each = 0; each < Guesses::MAX_KNOWN_CALLERS; ++each)
        checks.push_back(std::make_unique<Exchange>(local->host.port(), amfRequest(remote("login", {email, "bea's"})),
                                                    beasAddress(each)));
    handedOver("bea@example.com", Guesses::MAX_KNOWN_CALLERS);
    checks.push_back(
        std::make_unique<Exchange>(local->host.port(), amfRequest(remote("login", {options.email, options.password}))));
    handedOver("demo@example.com", 1);
    const Exchange& owner = *checks.back();

    isOneWorkerFree = true;
    int turns = 0;
    while (!owner.isDone() && turns < std::ssize(checks)) {
        ++turns;
        checksLetGo = turns;
        ASSERT_TRUE(runEventLoopUntil(
            [&] { return std::ranges::count_if(checks, [](const auto& each) { return each->isDone(); }) == turns; }));
    }
    EXPECT_LE(turns, 2);
    EXPECT_EQ(replyOf(owner).status, "SUCCESS");

    checksLetGo = std::ssize(checks);
    mayGoOn.release(workers);
    ASSERT_TRUE(runEventLoopUntil([&] {
        return std::ranges::all_of(checks, [](const auto& each) { return each->isDone(); }) &&
               std::ranges::all_of(exchanges, [](const auto& each) { return each->isDone(); });
    }));
    for (const auto& check : checks)
        EXPECT_EQ(replyOf(*check).status, "SUCCESS");
    local.reset();
}

/// The median of the milliseconds that `getServerTime` takes, over `count` calls; no less than a millisecond, which
/// the machine's scheduling alone can take.
double medianServerTime(const std::function<Reply(const amf::Call&)>& call, int count = 21) {
    std::vector<double> took;
    for (int each = 0; each < count; ++each) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(call({REMOTING_DESTINATION, "getServerTime", {}, {}}).status, "SUCCESS");
        took.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::ranges::sort(took);
    return std::max(1.0, took[took.size() / 2]);
}

/// Eight loops that sign in to their own account over and over. A call held up by their checks would wait for a good
/// part of one, so the calls beside them are timed in a few rounds against a sign-in alone just before: whatever else
/// the machine does slows both alike, where a bound by the calls before the loops would weigh the loops' own hashes on
/// one side alone, and fail on a busy machine.
TEST_F(Limits, RightSignInsInALoopHoldUpNobodyElse) {
    options.passwordRounds = slowHashRounds();
    restartServer();
    const QString email = "bea@example.com";
    ASSERT_EQ(call(remote("register", {email, "bea's", "FULL", "FULL"})).status, "SUCCESS");

    std::array<std::unique_ptr<Exchange>, 8> loops;
    bool isLooping = false;
    int answered = 0;
    const auto loop = [&] {
        for (auto& each : loops) {
            if (!isLooping || (each && !each->isDone()))
                continue;
            answered += each ? 1 : 0;
            each = std::make_unique<Exchange>(local->host.port(), amfRequest(remote("login", {email, "bea's"})));
        }
    };
    const auto callBeside = [&](const amf::Call& request, const QString& from = "127.0.0.1") {
        const Exchange exchange(local->host.port(), amfRequest(request), from);
        EXPECT_TRUE(runEventLoopUntil([&] {
            loop();
            return exchange.isDone();
        }));
        return replyOf(exchange);
    };
    const auto allDone = [&] {
        return std::ranges::all_of(loops, [](const auto& each) { return !each || each->isDone(); });
    };
    const auto medianSignInAlone = [&] {
        std::vector<double> took;
        for (int each = 0; each < 3; ++each) {
            QElapsedTimer timer;
            timer.start();
            EXPECT_EQ(callBeside(remote("login", {email, "bea's"})).status, "SUCCESS");
            took.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        return medianOf(took);
    };
    std::vector<double> shareOfASignIn;
    for (int round = 0; round < 3; ++round) {
        isLooping = false;
        ASSERT_TRUE(runEventLoopUntil(allDone));
        const double before = medianServerTime(callBeside, 9);
        const double signIn = medianSignInAlone();
        isLooping = true;
        const int answeredBefore = answered;
        ASSERT_TRUE(runEventLoopUntil([&] {
            loop();
            return answered >= answeredBefore + std::ssize(loops);
        }));
        const double beside = medianServerTime(callBeside, 9);
        shareOfASignIn.push_back(beside / signIn);
        RecordProperty("round" + std::to_string(round), QString("%1 ms, against %2 ms before and %3 ms a sign-in alone")
                                                            .arg(beside)
                                                            .arg(before)
                                                            .arg(signIn)
                                                            .toStdString());
    }
    EXPECT_LT(medianOf(shareOfASignIn), 0.25);
    EXPECT_EQ(callBeside(remote("login", {options.email, options.password})).status, "SUCCESS");
    EXPECT_EQ(callBeside(remote("login", {options.email, options.password}), "127.0.0.2").status, "SUCCESS");
    isLooping = false;
    ASSERT_TRUE(runEventLoopUntil(allDone));
}

/// 400 registrations from 250 addresses at once. The hashes of those let in are held until the sign-in is answered, so
/// that it shows, whatever else the machine is doing, that the sign-in waits for none of them.
TEST_F(Limits, AFloodOfRegistrationsHardlyDelaysASignIn) {
    constexpr int LET_IN = ApplicationServer::REGISTRATIONS_AT_ONCE;
    options.onWorkApart = [this] {
        if (++working <= LET_IN) {
            EXPECT_TRUE(mayGoOn.try_acquire_for(std::chrono::seconds(60)));
        }
    };
    restartServer();

    std::vector<std::unique_ptr<Exchange>> registrations;
    for (int each = 0; each < 400; ++each) {
        const QString email = QString("new%1@example.com").arg(each);
        registrations.push_back(std::make_unique<Exchange>(
            local->host.port(), amfRequest(remote("register", {email, "secret", "FULL", "FULL"})),
            QString("127.2.0.%1").arg(each % 250 + 1)));
    }
    const auto answered = [&] {
        return std::ranges::count_if(registrations, [](const auto& each) { return each->isDone(); });
    };
    // The rest are turned away at once rather than waiting their turn.
    ASSERT_TRUE(
        runEventLoopUntil([&] { return working == LET_IN && answered() == std::ssize(registrations) - LET_IN; }));

    EXPECT_EQ(signIn(options.password).status, "SUCCESS");
    EXPECT_EQ(working, LET_IN + 1);
    EXPECT_EQ(answered(), std::ssize(registrations) - LET_IN);

    mayGoOn.release(LET_IN);
    ASSERT_TRUE(runEventLoopUntil([&] { return answered() == std::ssize(registrations); }));
    int made = 0;
    for (const auto& registration : registrations) {
        const QString status = replyOf(*registration).status;
        EXPECT_THAT(status, testing::AnyOf("SUCCESS", ApplicationServer::TOO_MANY));
        made += status == "SUCCESS" ? 1 : 0;
    }
    EXPECT_EQ(made, LET_IN);
}

/// However long the others wait, no more than four answers that carry a document are made at once, and the sign-ins
/// beside them are not held up.
TEST_F(Limits, DocumentAnswersAreMadeFourAtATime) {
    holdWorkApart();
    std::vector<std::unique_ptr<Exchange>> readers;
    for (int each = 0; each < 12; ++each)
        readers.push_back(std::make_unique<Exchange>(local->host.port(), amfRequest(remote("envData", {})),
                                                     QString("127.0.3.%1").arg(each + 1)));
    ASSERT_TRUE(runEventLoopUntil([&] { return working == 4; }));
    // Longer than any wait for a turn that ends by itself.
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(runEventLoopUntil([&] { return working > 4 || waited.elapsed() > 1500; }) && working > 4);
    EXPECT_EQ(working, 4);
    // The sign-in's hash begins at once, on a worker that no document waits on.
    const Exchange signingIn(local->host.port(), amfRequest(remote("login", {options.email, options.password})));
    ASSERT_TRUE(runEventLoopUntil([&] { return working == 5; }));

    mayGoOn.release(12 + 1);
    ASSERT_TRUE(runEventLoopUntil([&] {
        return signingIn.isDone() && std::ranges::all_of(readers, [](const auto& each) { return each->isDone(); });
    }));
    EXPECT_EQ(replyOf(signingIn).status, "SUCCESS");
    for (const auto& reader : readers)
        EXPECT_EQ(replyOf(*reader).status, "SUCCESS");
    EXPECT_EQ(working, 12 + 1);
}

TEST_F(Limits, ANameIsOneOnlyWhenItsBytesAreTheSame) {
    // Texts are coded with a stand-in letter, which is then replaced by a byte that UTF-8 never has.
    const auto withByte = [](const amf::Call& call, char byte) {
        QByteArray request = amfRequest(call);
        request.replace("bad~", QByteArray("bad") + byte);
        return request;
    };
    const auto exchange = [&](const QByteArray& request) {
        const Exchange sent(local->host.port(), request);
        EXPECT_TRUE(runEventLoopUntil([&] { return sent.isDone(); }));
        return replyOf(sent);
    };
    const amf::Call registration = remote("register", {"bad~@example.com", "secret", "FULL", "FULL"});
    const amf::Call badPassword = remote("register", {"ann@example.com", "bad~", "FULL", "FULL"});
    const amf::Call login = remote("login", {"bad~@example.com", "secret"});

    EXPECT_EQ(exchange(withByte(registration, '\xff')).status, ApplicationServer::BAD_REQUEST);
    EXPECT_EQ(exchange(withByte(badPassword, '\xff')).status, ApplicationServer::BAD_REQUEST);
    EXPECT_EQ(exchange(withByte(login, '\xfe')).status, ApplicationServer::BAD_REQUEST);
    EXPECT_FALSE(local->server.database().findAccount(QString::fromUtf8("bad\xef\xbf\xbd@example.com")));
    EXPECT_FALSE(local->server.database().findAccount("ann@example.com"));
    // The same texts, properly coded, are names like any other.
    EXPECT_EQ(exchange(withByte(registration, '~')).status, "SUCCESS");
    EXPECT_EQ(exchange(withByte(login, '~')).status, "SUCCESS");
}

TEST_F(Limits, ARegistrationRepeatedWhileTheFirstIsHashedGetsTheFirstAnswer) {
    holdWorkApart();
    const amf::Call registration = remote("register", {"ann@example.com", "ann's", "FULL", "FULL"}, "MESSAGE-1");
    const Exchange first(local->host.port(), amfRequest(registration));
    ASSERT_TRUE(runEventLoopUntil([&] { return working == 1; }));
    const Exchange repeat(local->host.port(), amfRequest(registration));
    const Exchange guess(local->host.port(),
                         amfRequest(remote("register", {"ann@example.com", "guess", "FULL", "FULL"}, "MESSAGE-1")),
                         "127.0.0.2");
    EXPECT_EQ(call(remote("getServerTime", {})).status, "SUCCESS");
    EXPECT_EQ(working, 1);

    mayGoOn.release(3);
    ASSERT_TRUE(runEventLoopUntil([&] { return first.isDone() && repeat.isDone() && guess.isDone(); }));
    EXPECT_EQ(replyOf(first).status, "SUCCESS");
    EXPECT_EQ(replyOf(repeat).status, "SUCCESS");
    EXPECT_EQ(accountOf(replyOf(repeat)), accountOf(replyOf(first)));
    EXPECT_FALSE(replyOf(repeat).cookie.isEmpty());
    EXPECT_EQ(replyOf(guess).status, "WARNING_USERNAME_TAKEN");
    EXPECT_TRUE(replyOf(guess).cookie.isEmpty());
}

/// The machine's clock set back between two runs, to within the life of a session that had ended.
TEST(Sessions, AnEndedSessionStaysEndedWhenTheClockIsSetBack) {
    const QTemporaryDir home;
    const QString path = home.filePath("server.sqlite");
    qint64 now = qint64(1'800'000'000) * 1000;
    const auto clock = [&] { return now; };
    int account = 0;
    QString token;
    {
        Database database(path, 1, clock);
        account = database.addAccount("ann@example.com", "secret", "");
        token = database.openSession(account);
        now += Database::SESSION_LIFETIME;
        EXPECT_FALSE(database.accountOfSession(token));
    }
    now -= Database::SESSION_LIFETIME - 60'000;
    Database database(path, 1, clock);
    EXPECT_FALSE(database.accountOfSession(token));
    const QString fresh = database.openSession(account);
    EXPECT_EQ(database.accountOfSession(fresh), account);
}

/// The rules of `Guesses` by themselves, on a clock of the test's.
TEST(Guesses, WrongAnswersWaitLongerForTheirNameAndAddressAlone) {
    Guesses guesses;
    qint64 now = 0;
    const auto attempt = [&](const QString& name, const QString& caller, bool matches) -> std::optional<qint64> {
        Guesses::Check check{name, caller};
        if (guesses.turn(check, now) != Guesses::Turn::Go)
            return std::nullopt;
        return guesses.checked(check, matches, now);
    };
    const QString name = Guesses::nameOf(1);
    std::vector<qint64> pauses;
    for (int guess = 0; guess < 9; ++guess) {
        pauses.push_back(attempt(name, "127.0.0.2", false).value_or(-1));
        now += pauses.back();
    }
    EXPECT_THAT(pauses, testing::ElementsAre(0, 0, 0, 500, 1000, 2000, 4000, 8000, 8000));
    // Neither another address nor another name has a count.
    EXPECT_EQ(attempt(name, "127.0.0.1", false), 0);
    for (int guess = 0; guess < Guesses::FREE_WRONG; ++guess)
        EXPECT_EQ(attempt(Guesses::nameOf(2), "127.0.0.2", false), 0);
    EXPECT_EQ(attempt(Guesses::nameOf(2), "127.0.0.2", false), Guesses::FIRST_PAUSE);

    // Answers held back hold up no check, however many: the right password is checked at once, and clears the count.
    for (int held = 0; held < 2 * Guesses::MAX_AT_ONCE_PER_CALLER; ++held)
        EXPECT_EQ(attempt(name, "127.0.0.2", false), Guesses::MAX_PAUSE) << held;
    EXPECT_EQ(attempt(name, "127.0.0.2", true), 0);
    EXPECT_EQ(attempt(name, "127.0.0.2", false), 0);

    // Checks waiting or running are few for one name from one address.
    std::vector<Guesses::Check> pending;
    for (int each = 0; each < Guesses::MAX_AT_ONCE_PER_CALLER; ++each) {
        pending.push_back({Guesses::nameOf(3), "127.0.0.2"});
        EXPECT_NE(guesses.turn(pending.back(), now), Guesses::Turn::Refused) << each;
    }
    Guesses::Check oneTooMany{Guesses::nameOf(3), "127.0.0.2"};
    EXPECT_EQ(guesses.turn(oneTooMany, now), Guesses::Turn::Refused);

    // Counts fade after the span.
    for (int guess = 0; guess < Guesses::FREE_WRONG; ++guess)
        attempt(name, "127.0.0.3", false);
    now += Guesses::SPAN;
    EXPECT_EQ(attempt(name, "127.0.0.3", false), 0);
}

TEST(Guesses, AnAddressThatGaveTheRightPasswordHasALineOfItsOwn) {
    Guesses guesses;
    const QString name = Guesses::nameOf(1);
    Guesses::Check owner{name, "127.0.0.1"};
    ASSERT_EQ(guesses.turn(owner, 0), Guesses::Turn::Go);
    guesses.checked(owner, true, 0);

    // Strangers fill the shared line and its waiting places.
    std::vector<Guesses::Check> strangers;
    for (int each = 0; each < Guesses::SHARED_AT_ONCE + Guesses::MAX_WAITING; ++each) {
        strangers.push_back({name, QString("127.1.0.%1").arg(each + 1)});
        EXPECT_NE(guesses.turn(strangers.back(), 0), Guesses::Turn::Refused) << each;
    }
    Guesses::Check late{name, "127.2.0.1"};
    EXPECT_EQ(guesses.turn(late, 0), Guesses::Turn::Refused);
    Guesses::Check again{name, "127.0.0.1"};
    EXPECT_EQ(guesses.turn(again, 0), Guesses::Turn::Go);
    EXPECT_TRUE(again.isKnownCaller);
    guesses.checked(again, true, 0);

    // Unseen for long, the owner is a stranger again, and the shared line is full.
    Guesses::Check muchLater{name, "127.0.0.1"};
    EXPECT_EQ(guesses.turn(muchLater, Guesses::KNOWN_FOR), Guesses::Turn::Refused);
    EXPECT_FALSE(muchLater.isKnownCaller);
}

class Host : public testing::Test {
protected:
    static constexpr qint64 CAP = qint64(1) << 20;

    Host() {
        router.mount("/echo",
                     [](const Request& request) { return Answer::text(QByteArray::number(request.body.size())); });
    }

    /// The head of a request whose body is `bodyBytes` long.
    static QByteArray headFor(qint64 bodyBytes) {
        return "POST /echo HTTP/1.1\r\nHost: x\r\nContent-Length: " + QByteArray::number(bodyBytes) + "\r\n\r\n";
    }

    /// Mounts "/slow", whose work holds on until `goOn` is released and then answers `answer`.
    void mountSlow(std::binary_semaphore& goOn, QByteArray answer) {
        router.mount("/slow", [&goOn, answer = std::move(answer)](const Request&) {
            return Answer{.later = std::make_shared<const Answer::Later>(
                              Answer::Later{.work =
                                                [&goOn, answer] {
                                                    EXPECT_TRUE(goOn.try_acquire_for(std::chrono::seconds(60)));
                                                    return answer;
                                                },
                                            .then = [](const QByteArray& result) { return Answer::text(result); }})};
        });
    }

    Millis uptime{0};
    Router router;
    HostLimits limits{.maxRequestBytes = CAP,
                      .maxHeldBytes = 4 * CAP,
                      .maxConnections = 24,
                      .maxConnectionsPerAddress = 4,
                      .idle = Millis(1000),
                      .head = Millis(2000),
                      .body = Millis(3000),
                      .answer = Millis(4000)};
    HttpHost host{router, HttpHost::ANY_PORT, limits, [this] { return uptime; }};
};

TEST_F(Host, AnUnfinishedRequestGivesWayToOthers) {
    // Together they hold all that may be held, and each lacks its last byte.
    const qint64 bodyBytes = CAP - headFor(CAP).size() - 1;
    const QByteArray allButTheLastByte = headFor(bodyBytes) + QByteArray(bodyBytes - 1, 'x');
    std::vector<std::unique_ptr<RawConnection>> holders;
    for (int holder = 0; holder < 4; ++holder) {
        holders.push_back(std::make_unique<RawConnection>(host.port(), QString("127.0.0.%1").arg(holder + 2)));
        ASSERT_TRUE(holders.back()->send(allButTheLastByte));
        ASSERT_TRUE(runEventLoopUntil([&] { return host.heldBytes() == (holder + 1) * allButTheLastByte.size(); }));
    }
    const Exchange small(host.port(), headFor(3) + "abc");
    ASSERT_TRUE(runEventLoopUntil([&] { return small.isDone(); }, std::chrono::seconds(10)));
    EXPECT_EQ(small.body(), "3");
    // The oldest made room.
    ASSERT_TRUE(runEventLoopUntil([&] { return holders.front()->isClosedByServer(); }));
    EXPECT_EQ(statusOf(holders.front()->receiveAll()), 503);
    for (std::size_t holder = 1; holder < holders.size(); ++holder)
        EXPECT_FALSE(holders[holder]->isClosedByServer()) << holder;
}

TEST_F(Host, EachStageOfAConnectionHasATimeLimit) {
    router.mount("/large", [](const Request&) { return Answer::text(QByteArray(4 * CAP, 'x')); });
    struct Case {
        const char* stage;
        QByteArray sent;
        Millis limit;
        int status; ///< Of what the caller gets, 0 for nothing.
    };
    for (const Case& each : {Case{"idle", "", limits.idle, 0},
                             {"head", "POST /echo HTTP/1.1\r\nHo", limits.head, 408},
                             {"body", headFor(10) + "abc", limits.body, 408},
                             {"answer", "GET /large HTTP/1.1\r\nHost: x\r\n\r\n", limits.answer, 0}}) {
        SCOPED_TRACE(each.stage);
        RawConnection connection(host.port(), "127.0.0.1", false);
        ASSERT_TRUE(connection.send(each.sent));
        ASSERT_TRUE(
            runEventLoopUntil([&] { return host.connectionCount() == 1 && host.heldBytes() >= each.sent.size(); }));
        uptime += each.limit - Millis(1);
        // Long enough for the limits to be looked at more than once.
        EXPECT_FALSE(runEventLoopUntil([&] { return host.connectionCount() == 0; }, std::chrono::milliseconds(300)));
        EXPECT_EQ(host.connectionCount(), 1);
        uptime += Millis(1);
        ASSERT_TRUE(runEventLoopUntil([&] { return host.connectionCount() == 0; }));
        EXPECT_EQ(host.heldBytes(), 0);
        if (each.status != 0) {
            EXPECT_EQ(statusOf(connection.receiveAll()), each.status);
        }
    }
}

TEST_F(Host, ConnectionsAreCappedForEachAddressAndForAll) {
    const auto stalled = [&](const QString& from) {
        auto connection = std::make_unique<RawConnection>(host.port(), from);
        EXPECT_TRUE(connection->send("POST /echo HTTP/1.1\r\n"));
        return connection;
    };
    // A call being worked on is older than all, but never makes room.
    std::binary_semaphore goOn(0);
    mountSlow(goOn, "done");
    const Exchange working(host.port(), "GET /slow HTTP/1.1\r\nHost: x\r\n\r\n");
    ASSERT_TRUE(runEventLoopUntil([&] { return router.count("/slow") == 1; }));

    std::vector<std::unique_ptr<RawConnection>> first;
    for (int each = 0; each < limits.maxConnectionsPerAddress + 1; ++each)
        first.push_back(stalled("127.0.0.1"));
    // The oldest of the address that wait on their caller make room for its newest.
    ASSERT_TRUE(runEventLoopUntil([&] { return first[0]->isClosedByServer() && first[1]->isClosedByServer(); }));
    ASSERT_TRUE(runEventLoopUntil([&] { return host.connectionCount() == limits.maxConnectionsPerAddress; }));
    goOn.release();
    ASSERT_TRUE(runEventLoopUntil([&] { return working.isDone(); }));
    EXPECT_EQ(working.body(), "done");
    ASSERT_TRUE(runEventLoopUntil([&] { return host.connectionCount() == limits.maxConnectionsPerAddress - 1; }));

    std::vector<std::unique_ptr<RawConnection>> others;
    for (int each = 0; each < 6 * limits.maxConnectionsPerAddress + 1; ++each)
        others.push_back(stalled(QString("127.0.0.%1").arg(each % 6 + 2)));
    ASSERT_TRUE(runEventLoopUntil([&] { return host.connectionCount() == limits.maxConnections; }));
    EXPECT_LE(host.maxConnections(), limits.maxConnections);

    const Exchange call(host.port(), headFor(3) + "abc");
    ASSERT_TRUE(runEventLoopUntil([&] { return call.isDone(); }, std::chrono::seconds(10)));
    EXPECT_EQ(call.body(), "3");
    EXPECT_LE(host.connectionCount(), limits.maxConnections);
}

/// An answer on its way out keeps its connection's place, however many newcomers come: its caller gets it whole.
TEST_F(Host, AnAnswerOnItsWayOutKeepsItsPlaceAtTheCap) {
    const qsizetype answerBytes = 2 * CAP;
    std::binary_semaphore goOn(0);
    mountSlow(goOn, QByteArray(answerBytes, 'x'));
    // It reads nothing until the end, so its answer stays with the server.
    RawConnection slow(host.port(), "127.0.0.2", false);
    ASSERT_TRUE(slow.send("GET /slow HTTP/1.1\r\nHost: x\r\n\r\n"));
    ASSERT_TRUE(runEventLoopUntil([&] { return router.count("/slow") == 1; }));
    goOn.release();
    ASSERT_TRUE(runEventLoopUntil([&] { return host.heldBytes() >= CAP; }));

    std::vector<std::unique_ptr<RawConnection>> newcomers;
    for (int each = 0; each < 2 * limits.maxConnections; ++each) {
        newcomers.push_back(std::make_unique<RawConnection>(host.port(), QString("127.0.1.%1").arg(each % 6 + 1)));
        ASSERT_TRUE(newcomers.back()->send("POST /echo HTTP/1.1\r\n"));
    }
    ASSERT_TRUE(runEventLoopUntil([&] { return host.connectionCount() == limits.maxConnections; }));
    ASSERT_TRUE(runEventLoopUntil([&] { return newcomers.front()->isClosedByServer(); }));
    QByteArray received;
    std::jthread reader([&] { received = slow.receiveAll(std::chrono::seconds(30)); });
    ASSERT_TRUE(runEventLoopUntil([&] { return received.size() > 0; }, std::chrono::seconds(40)));
    EXPECT_EQ(statusOf(received), 200);
    EXPECT_TRUE(received.endsWith(QByteArray(1000, 'x')));
    EXPECT_EQ(received.size() - received.indexOf("\r\n\r\n") - 4, answerBytes);
}

/// A connection serves one call, however many come in its request's bytes.
TEST_F(Host, PipelinedCallsGetOneAnswer) {
    RawConnection connection(host.port());
    ASSERT_TRUE(connection.send(headFor(3) + "abc" + headFor(2) + "de"));
    QByteArray received;
    ASSERT_TRUE(runEventLoopUntil([&] { return connection.isClosedByServer(); }, std::chrono::seconds(10)));
    received = connection.receiveAll();
    EXPECT_EQ(received.count("HTTP/1.1"), 1);
    EXPECT_TRUE(received.endsWith("\r\n\r\n3"));
    EXPECT_EQ(router.count("/echo"), 1);
}

/// A head that does not end within 64 kB is refused at once, whatever length it announces.
TEST_F(Host, AHeadTooLargeIsRefusedBeforeItsBody) {
    RawConnection connection(host.port());
    const QByteArray head =
        "POST /echo HTTP/1.1\r\nHost: x\r\nContent-Length: 1000000000\r\nX-Padding: " + QByteArray(70'000, 'p') +
        "\r\n\r\n";
    ASSERT_TRUE(connection.send(head));
    // Its body would be refused by its length, had the head's end been read: none of it is.
    connection.send(QByteArray(CAP, 'x'));
    ASSERT_TRUE(runEventLoopUntil([&] { return connection.isClosedByServer(); }, std::chrono::seconds(10)));
    EXPECT_EQ(statusOf(connection.receiveAll()), 431);
    EXPECT_LT(host.mostHeldBytes(), CAP);
}

TEST_F(Host, AHeadInPiecesIsCheckedAgainstItsLength) {
    RawConnection connection(host.port());
    const QByteArray head = headFor(CAP);
    ASSERT_TRUE(connection.send(head.first(30)));
    ASSERT_TRUE(runEventLoopUntil([&] { return host.heldBytes() == 30; }));
    ASSERT_TRUE(connection.send(head.sliced(30)));
    ASSERT_TRUE(runEventLoopUntil([&] { return connection.isClosedByServer(); }, std::chrono::seconds(10)));
    EXPECT_EQ(statusOf(connection.receiveAll()), 413);
}

TEST_F(Host, AnswersThatNobodyTakesCountTowardsTheBound) {
    // Each as large as all that may be held, of which the system takes only a part.
    router.mount("/large", [](const Request&) { return Answer::text(QByteArray(4 * CAP, 'x')); });
    std::vector<std::unique_ptr<RawConnection>> idlers;
    for (int each = 0; each < 10; ++each) {
        idlers.push_back(std::make_unique<RawConnection>(host.port(), QString("127.0.0.%1").arg(each + 2), false));
        ASSERT_TRUE(idlers.back()->send("GET /large HTTP/1.1\r\nHost: x\r\n\r\n"));
    }
    // Nothing is read, and the oldest answers go to make room for the newer.
    ASSERT_TRUE(runEventLoopUntil([&] { return host.connectionCount() <= 2; }, std::chrono::seconds(10)));
    EXPECT_LE(host.heldBytes(), limits.maxHeldBytes);
    const Exchange small(host.port(), headFor(3) + "abc");
    ASSERT_TRUE(runEventLoopUntil([&] { return small.isDone(); }, std::chrono::seconds(10)));
    EXPECT_EQ(small.body(), "3");
}

TEST_F(Host, BytesHeldOverAllConnectionsAreBounded) {
    // Each just under the cap, and never finished.
    const QByteArray request = "POST /echo HTTP/1.1\r\nHost: x\r\nContent-Length: " + QByteArray::number(CAP - 1000) +
                               "\r\n\r\n" + QByteArray(CAP - 2000, 'x');
    std::vector<std::unique_ptr<Exchange>> exchanges;
    for (int connection = 0; connection < 16; ++connection)
        exchanges.push_back(
            std::make_unique<Exchange>(host.port(), request, QString("127.0.0.%1").arg(connection % 8 + 2)));
    ASSERT_TRUE(runEventLoopUntil([&] {
        qint64 held = 0;
        for (const auto& exchange : exchanges) {
            if (!exchange->isWrittenOut())
                return false;
            held += exchange->isDone() ? 0 : request.size();
        }
        return host.heldBytes() == held;
    }));
    EXPECT_LE(host.mostHeldBytes(), 4 * CAP + HttpHost::READ_PIECE_BYTES);
    const auto refused = std::ranges::count_if(
        exchanges, [](const auto& exchange) { return exchange->received().startsWith("HTTP/1.1 503"); });
    EXPECT_GE(refused, 12);

    exchanges.clear();
    ASSERT_TRUE(runEventLoopUntil([&] { return host.heldBytes() == 0; }));
    const Exchange small(host.port(), "POST /echo HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc");
    ASSERT_TRUE(runEventLoopUntil([&] { return small.isDone(); }));
    EXPECT_EQ(small.body(), "3");
}

/// Newcomers that come faster than the server takes them wait in the system's queue, as many as may be open at once,
/// rather than being turned away to knock again a second later.
TEST_F(Host, AsManyNewcomersAsMayBeOpenWaitToBeTaken) {
    HostLimits many = limits;
    many.maxConnections = 300;
    many.maxConnectionsPerAddress = many.maxConnections;
    HttpHost busy(router, HttpHost::ANY_PORT, many, [this] { return uptime; });
    ASSERT_EQ(busy.maxConnections(), many.maxConnections);

    // The event loop does not run meanwhile, so the server takes none of them from the queue.
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<quint16>(busy.port()));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<int> newcomers;
    for (int each = 0; each < many.maxConnections; ++each) {
        const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ASSERT_GE(descriptor, 0);
        newcomers.push_back(descriptor);
        ::connect(descriptor, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    const auto established = [&] {
        return std::ranges::count_if(newcomers, [](int descriptor) {
            tcp_info info{};
            socklen_t size = sizeof info;
            return getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 &&
                   info.tcpi_state == TCP_ESTABLISHED;
        });
    };
    // On loopback the system answers each at once, or drops it until it knocks again.
    QElapsedTimer waited;
    waited.start();
    while (established() < many.maxConnections && waited.elapsed() < 3000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(established(), many.maxConnections);
    for (const int descriptor : newcomers)
        ::close(descriptor);
}

TEST_F(Host, AChunkedBodyIsRefusedAsSoonAsItPassesTheCap) {
    const QByteArray piece(6 * CAP, 'x');
    const Exchange chunked(host.port(), "POST /echo HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n" +
                                            QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n0\r\n\r\n");
    ASSERT_TRUE(runEventLoopUntil([&] { return chunked.isDone(); }));
    EXPECT_LE(host.mostHeldBytes(), CAP + HttpHost::READ_PIECE_BYTES);
    EXPECT_EQ(router.count("/echo"), 0);
}

} // namespace
} // namespace tessellor::local
