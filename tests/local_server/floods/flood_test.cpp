#include "local_server/http_host.h"
#include "server/protocol.h"
#include "support/server/raw_calls.h"
#include "support/server/server_process.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace tessellor {
namespace {

/// The status of an AMF answer, or nothing.
QString amfStatusOf(const QByteArray& answer) {
    const qsizetype body = answer.indexOf("\r\n\r\n");
    if (statusOf(answer) != 200 || body < 0)
        return {};
    try {
        const amf::Answer decoded = amf::decodeAnswer(answer.sliced(body + 4));
        const auto* result = std::get_if<amf::Value>(&decoded);
        return result ? (*result)["error"].toText() : QString();
    } catch (const amf::Error&) {
        return {};
    }
}

/// Keeps going until told to stop, or for a minute at most.
bool goesOn(const std::atomic<bool>& isOver, const QElapsedTimer& since) {
    return !isOver && since.elapsed() < 60'000;
}

/// Until `condition` holds, or a minute has passed.
template <class Condition>
bool waitUntil(Condition condition) {
    QElapsedTimer started;
    started.start();
    while (!condition()) {
        if (started.elapsed() > 60'000)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// The real `tessellor-local`, with its full sample season, against callers who mean harm. Each test measures what an
/// honest caller meets meanwhile, against what the same calls met before the flood.
class Flood : public testing::Test {
protected:
    /// A generous bound on how much slower a short call may be beside a flood than before it.
    static constexpr double SLOWER_AT_MOST = 5;
    /// Where the server makes and sends large answers for the flood, as it must: what a few turns of its loop take.
    static constexpr double LARGE_ANSWERS_SLOWER_AT_MOST = 100;
    static constexpr qint64 MOST_RESIDENT_BYTES = qint64(400) << 20;
    /// The largest document that the sample season publishes: 2.8 MB of projections.
    static constexpr auto LARGE_DOCUMENT = "statProjections-0-1";

    explicit Flood(int openFiles = 0) : process(openFiles), port(portOf(process.settings().at("hosts/application"))) {
        before = medianTimeOfServerTime();
    }

    static amf::Call remote(const char* operation, amf::Array arguments = {}) {
        return {REMOTING_DESTINATION, operation, std::move(arguments), {}};
    }

    /// Of calls one after the other; one without an answer counts as a minute. No less than a millisecond, which the
    /// machine's scheduling alone can take.
    double medianTimeOfServerTime(int calls = 21) const {
        std::vector<double> times;
        for (int each = 0; each < calls; ++each) {
            const double time = timedCall(port, remote("getServerTime"));
            times.push_back(time < 0 ? 60'000 : time);
        }
        return std::max(1.0, medianOf(std::move(times)));
    }

    /// Every short call is answered, about as soon as before the flood, and the server's memory stays bounded.
    void expectServed(double slowerAtMost = SLOWER_AT_MOST) {
        const double median = medianTimeOfServerTime();
        EXPECT_LT(median, 60'000);
        EXPECT_LT(median, slowerAtMost * before) << median << " ms, against " << before << " ms before";
        RecordProperty("medianMicroseconds", static_cast<int>(median * 1000));
        RecordProperty("microsecondsBefore", static_cast<int>(before * 1000));
        expectMemoryBounded();
    }

    void expectMemoryBounded() {
        if (IS_MEMORY_MEASURED) {
            EXPECT_LT(process.mostResidentBytes(), MOST_RESIDENT_BYTES);
        }
        RecordProperty("mostResidentMegabytes", static_cast<int>(process.mostResidentBytes() >> 20));
    }

    /// A sign-in from `from`, by default the sample account's: its status, or nothing without an answer.
    QString signIn(const QString& from = "127.0.0.1", const QString& email = SAMPLE_EMAIL,
                   const QString& password = SAMPLE_PASSWORD) const {
        RawConnection connection(port, from);
        if (!connection.send(amfRequest(remote("login", {email, password}))))
            return {};
        return amfStatusOf(connection.receiveAll());
    }

    /// The milliseconds that a sign-in takes, which must succeed.
    double timeOfSignIn(const QString& from, const QString& email, const QString& password) const {
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(signIn(from, email, password), "SUCCESS") << email.toStdString();
        return static_cast<double>(timer.elapsed());
    }

    static constexpr auto SAMPLE_EMAIL = "demo@example.com";
    static constexpr auto SAMPLE_PASSWORD = "touchdown";

    ServerProcess process;
    int port;
    double before = 0; ///< The median time of `getServerTime` before the flood.
};

TEST_F(Flood, ThreeUnfinishedRequestsShutOutNobody) {
    const QByteArray head = QByteArray("POST ") + REMOTING_PATH +
                            " HTTP/1.1\r\nHost: x\r\nContent-Type: " + amf::CONTENT_TYPE + "\r\nContent-Length: ";
    const qint64 bodyBytes = local::HttpHost::MAX_REQUEST_BYTES - 1 - head.size() - 12;
    const QByteArray wholeHead = head + QByteArray::number(bodyBytes).rightJustified(8, '0') + "\r\n\r\n";
    const QByteArray allButTheLastByte = wholeHead + QByteArray(bodyBytes - 1, 'x');
    std::vector<std::unique_ptr<RawConnection>> holders;
    for (int holder = 0; holder < 3; ++holder) {
        holders.push_back(std::make_unique<RawConnection>(port, QString("127.0.0.%1").arg(holder + 2)));
        ASSERT_TRUE(holders.back()->send(allButTheLastByte));
        ASSERT_TRUE(holders.back()->waitUntilDelivered());
    }
    expectServed();
}

TEST_F(Flood, AnswersThatNobodyTakesAreBounded) {
    const QByteArray request = amfRequest(remote("retrieveProjections", {LARGE_DOCUMENT}));
    std::vector<std::unique_ptr<RawConnection>> idlers;
    for (int idler = 0; idler < 200; ++idler) {
        idlers.push_back(std::make_unique<RawConnection>(port, QString("127.0.1.%1").arg(idler % 10 + 1), false));
        ASSERT_TRUE(idlers.back()->send(request));
    }
    // The server makes 200 answers of 2.8 MB meanwhile, and drops those that do not fit: a short call waits for a few.
    expectServed(LARGE_ANSWERS_SLOWER_AT_MOST);
}

TEST_F(Flood, ALargeDocumentAskedForInALoopHoldsUpNobody) {
    const QByteArray request = amfRequest(remote("retrieveProjections", {LARGE_DOCUMENT}));
    std::atomic<bool> isOver = false;
    std::atomic<int> answered = 0;
    QElapsedTimer since;
    since.start();
    std::vector<std::jthread> loops;
    for (int loop = 0; loop < 32; ++loop) {
        loops.emplace_back([&, from = QString("127.0.2.%1").arg(loop + 1)] {
            while (goesOn(isOver, since)) {
                RawConnection connection(port, from);
                if (connection.send(request) && statusOf(connection.receiveAll()) == 200)
                    ++answered;
            }
        });
    }
    ASSERT_TRUE(waitUntil([&] { return answered >= 32; })) << answered;
    // The server writes out 32 answers of 2.8 MB meanwhile, a piece at a time: a short call waits for a few pieces.
    expectServed(LARGE_ANSWERS_SLOWER_AT_MOST);
    isOver = true;
}

/// Where the system allows no more than the common 1,024 files, scaled down.
class FewFiles : public Flood {
protected:
    static constexpr int OPEN_FILES = 200;
    FewFiles() : Flood(OPEN_FILES) {}
};

TEST_F(FewFiles, ConnectionsThatSendOnlyARequestLineShutOutNobody) {
    std::vector<std::unique_ptr<RawConnection>> stalled;
    for (int each = 0; each < OPEN_FILES + 100; ++each) {
        stalled.push_back(std::make_unique<RawConnection>(port));
        ASSERT_TRUE(stalled.back()->send("POST / HTTP/1.1\r\n"));
    }
    expectServed();
}

/// Half heads, or heads and half bodies, from many addresses, each reopened as soon as it is closed, hold every place:
/// sign-ins are checked and answered all the same, since an answer keeps its place until the system has it, and what
/// the flood took goes back once it ends.
TEST_F(FewFiles, ConnectionsHeldAtTheCapLoseNoAnswer) {
    const QByteArray head = QByteArray("POST ") + REMOTING_PATH +
                            " HTTP/1.1\r\nHost: x\r\nContent-Type: " + amf::CONTENT_TYPE +
                            "\r\nContent-Length: 200000\r\n\r\n";
    for (const QByteArray& held : {QByteArray("POST / HTTP/1.1\r\nHo"), head + QByteArray(100'000, 'x')}) {
        SCOPED_TRACE(held.size());
        const qint64 residentBefore = process.residentBytes();
        std::atomic<bool> isOver = false;
        std::atomic<int> reopened = 0;
        QElapsedTimer since;
        since.start();
        std::vector<std::jthread> holders;
        // Sixteen to an address, each holder keeping its connections open.
        for (int holder = 0; holder < 8; ++holder) {
            holders.emplace_back([&, holder] {
                std::vector<std::unique_ptr<RawConnection>> mine(OPEN_FILES / 8 + 4);
                while (goesOn(isOver, since)) {
                    for (std::size_t each = 0; each < mine.size(); ++each) {
                        if (mine[each] && !mine[each]->isClosedByServer())
                            continue;
                        const auto from = QString("127.90.%1.%2").arg(holder).arg(each / 16 + 1);
                        mine[each] = std::make_unique<RawConnection>(port, from);
                        mine[each]->send(held);
                        ++reopened;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            });
        }
        ASSERT_TRUE(waitUntil([&] { return reopened >= 4 * OPEN_FILES; }));
        QStringList statuses;
        for (int attempt = 0; attempt < 5; ++attempt)
            statuses.append(signIn());
        EXPECT_EQ(statuses.count("SUCCESS"), 5) << statuses.join(", ").toStdString();
        isOver = true;
        holders.clear();
        expectServed();
        if (IS_MEMORY_MEASURED) {
            // Within a few seconds, rather than the 20 that a caller may wait for.
            EXPECT_TRUE(waitUntil([&] { return process.residentBytes() < residentBefore + (qint64(64) << 20); }))
                << (process.residentBytes() >> 20) << " MB, against " << (residentBefore >> 20) << " MB before";
        }
    }
}

/// Four loops of wrong passwords for the sample account from the owner's own address, and four from a new address each
/// time, each sending the next as soon as an answer comes: the owner gets in every time, behind a few checks at most.
/// His time is set against that of another account's owner, who signs in from an address of her own by turns with him
/// beside the same loops, so that both bear whatever else the machine is doing; each is the median of several.
TEST_F(Flood, GuessesFromTheOwnersOwnAddressNeverKeepHimOut) {
    const QString other = "bea@example.com";
    const QString othersPassword = "bea's";
    const QString othersAddress = "127.0.0.7";
    {
        RawConnection connection(port, othersAddress);
        ASSERT_TRUE(connection.send(amfRequest(remote("register", {other, othersPassword, "FULL", "FULL"}))));
        ASSERT_EQ(amfStatusOf(connection.receiveAll()), "SUCCESS");
    }
    ASSERT_EQ(signIn(othersAddress, other, othersPassword), "SUCCESS");
    ASSERT_EQ(signIn(), "SUCCESS");
    std::atomic<bool> isOver = false;
    std::atomic<int> answered = 0;
    QElapsedTimer since;
    since.start();
    std::vector<std::jthread> loops;
    for (int loop = 0; loop < 8; ++loop) {
        loops.emplace_back([&, loop] {
            for (int guess = 0; goesOn(isOver, since); ++guess) {
                const QString from =
                    loop < 4 ? QString("127.0.0.1") : QString("127.1.%1.%2").arg(loop).arg(guess % 250 + 1);
                RawConnection connection(port, from);
                connection.send(amfRequest(remote("login", {"demo@example.com", "guess"})));
                if (!amfStatusOf(connection.receiveAll()).isEmpty())
                    ++answered;
            }
        });
    }
    ASSERT_TRUE(waitUntil([&] { return answered >= 16; }));
    std::vector<double> owners;
    std::vector<double> others;
    for (int round = 0; round < 5; ++round) {
        others.push_back(timeOfSignIn(othersAddress, other, othersPassword));
        owners.push_back(timeOfSignIn("127.0.0.1", SAMPLE_EMAIL, SAMPLE_PASSWORD));
    }
    const double beside = medianOf(owners);
    const double alone = std::max(1.0, medianOf(others));
    EXPECT_LT(beside, 10 * alone) << beside << " ms, against " << alone << " ms for a sign-in alone";
    RecordProperty("signInMilliseconds", static_cast<int>(beside));
    RecordProperty("aloneMilliseconds", static_cast<int>(alone));
    isOver = true;
}

/// After a restart, 300 callers from addresses of their own try names that no account has, as fast as they are
/// answered: the owner, who signed in from his address before, gets in every time.
TEST_F(Flood, AFloodOfUnknownNamesAfterARestartKeepsNobodyOut) {
    ASSERT_EQ(signIn(), "SUCCESS");
    process.kill();
    process.start();
    port = portOf(process.settings().at("hosts/application"));
    // Each caller waits 40 ms between calls, about 750 calls a second from all of them together, or a hundred times
    // what such a call takes alone where that is longer, as under the sanitizers: the flood asks as much of the
    // server's own speed.
    std::vector<double> unknownNameTimes;
    for (int each = 0; each < 21; ++each) {
        unknownNameTimes.push_back(
            timedCall(port, remote("login", {QString("nobody.%1@example.com").arg(each), "guess"}), "127.6.255.1"));
    }
    const double unknownName = medianOf(unknownNameTimes);
    const auto pause = std::max<std::chrono::microseconds>(
        std::chrono::milliseconds(40), std::chrono::microseconds(static_cast<qint64>(100'000 * unknownName)));
    std::atomic<bool> isOver = false;
    std::atomic<bool> isPaused = false;
    std::atomic<int> calling = 0;
    std::atomic<int> answered = 0;
    std::atomic<int> unexpected = 0;
    QElapsedTimer since;
    since.start();
    std::vector<std::jthread> callers;
    constexpr int CALLERS = 30;
    for (int thread = 0; thread < CALLERS; ++thread) {
        callers.emplace_back([&, thread] {
            for (int call = 0; goesOn(isOver, since); ++call) {
                // Counted before it looks, so that once the test sees none calling, none begins.
                ++calling;
                if (isPaused) {
                    --calling;
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    continue;
                }
                const auto from = QString("127.6.%1.%2").arg(thread).arg(call % 10 + 1);
                RawConnection connection(port, from);
                const QString name = QString("nobody%1.%2@example.com").arg(thread).arg(call);
                connection.send(amfRequest(remote("login", {name, "guess"})));
                ++(amfStatusOf(connection.receiveAll()) == "WARNING_INVALID_USERNAME" ? answered : unexpected);
                --calling;
                std::this_thread::sleep_for(pause);
            }
        });
    }
    // Two seconds of the flood, 1,500 calls at the fastest.
    const auto twoSeconds = static_cast<int>(CALLERS * std::chrono::microseconds(std::chrono::seconds(2)) / pause);
    ASSERT_TRUE(waitUntil([&] { return answered >= twoSeconds; }));
    int signedIn = 0;
    for (int attempt = 0; attempt < 5; ++attempt)
        signedIn += signIn() == "SUCCESS" ? 1 : 0;
    EXPECT_EQ(signedIn, 5);
    // Short calls beside the flood, against the same with the flood paused just before, in a few rounds, so that what
    // else the machine is doing weighs on both alike.
    std::vector<double> slower;
    for (int round = 0; round < 3; ++round) {
        isPaused = true;
        ASSERT_TRUE(waitUntil([&] { return calling == 0; }));
        const double paused = medianTimeOfServerTime(9);
        isPaused = false;
        const int answeredBefore = answered;
        ASSERT_TRUE(waitUntil([&] { return answered >= answeredBefore + CALLERS; }));
        const double beside = medianTimeOfServerTime(9);
        slower.push_back(beside / paused);
        RecordProperty("round" + std::to_string(round),
                       QString("%1 ms, against %2 ms paused").arg(beside).arg(paused).toStdString());
    }
    EXPECT_LT(medianOf(slower), SLOWER_AT_MOST);
    expectMemoryBounded();
    isOver = true;
    callers.clear();
    EXPECT_EQ(unexpected, 0);
    RecordProperty("unknownNamesAnswered", answered.load());
    RecordProperty("unknownNameMicroseconds", static_cast<int>(unknownName * 1000));
}

} // namespace
} // namespace tessellor
