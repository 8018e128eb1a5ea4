#include "local_server/http_host.h"
#include "server/protocol.h"
#include "support/server/raw_calls.h"
#include "support/server/server_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace tessellor {
namespace {

/// The real `tessellor-local`, with its full sample season, against callers who mean harm. Each test measures what an
/// honest caller meets meanwhile.
class Flood : public testing::Test {
protected:
    static constexpr double MEDIAN_MILLISECONDS = 50;
    static constexpr qint64 MOST_RESIDENT_BYTES = qint64(400) << 20;
    /// The largest document that the sample season publishes: 2.8 MB of projections.
    static constexpr auto LARGE_DOCUMENT = "statProjections-0-1";

    explicit Flood(int openFiles = 0) : process(openFiles), port(portOf(process.settings().at("hosts/application"))) {}

    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "Built with the sanitizers, the server's memory and time are mostly theirs.";
#endif
    }

    static amf::Call remote(const char* operation, amf::Array arguments = {}) {
        return {REMOTING_DESTINATION, operation, std::move(arguments), {}};
    }

    /// Of calls one after the other; one without an answer counts as a minute.
    double medianTimeOfServerTime(int calls = 21) const {
        std::vector<double> times;
        for (int each = 0; each < calls; ++each) {
            const double time = timedCall(port, remote("getServerTime"));
            times.push_back(time < 0 ? 60'000 : time);
        }
        std::ranges::nth_element(times, times.begin() + calls / 2);
        return times[calls / 2];
    }

    void expectServed() const {
        const double median = medianTimeOfServerTime();
        EXPECT_LT(median, MEDIAN_MILLISECONDS);
        EXPECT_LT(process.mostResidentBytes(), MOST_RESIDENT_BYTES);
        RecordProperty("medianMicroseconds", static_cast<int>(median * 1000));
        RecordProperty("mostResidentMegabytes", static_cast<int>(process.mostResidentBytes() >> 20));
    }

    ServerProcess process;
    int port;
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
    expectServed();
}

TEST_F(Flood, ALargeDocumentAskedForInALoopHoldsUpNobody) {
    const QByteArray request = amfRequest(remote("retrieveProjections", {LARGE_DOCUMENT}));
    std::atomic<bool> isOver = false;
    std::atomic<int> answered = 0;
    std::vector<std::jthread> loops;
    for (int loop = 0; loop < 32; ++loop) {
        loops.emplace_back([&, from = QString("127.0.2.%1").arg(loop + 1)] {
            while (!isOver) {
                RawConnection connection(port, from);
                if (connection.send(request) && statusOf(connection.receiveAll()) == 200)
                    ++answered;
            }
        });
    }
    while (answered < 32)
        std::this_thread::yield();
    expectServed();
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

} // namespace
} // namespace tessellor
