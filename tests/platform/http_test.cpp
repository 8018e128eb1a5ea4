/*
 * Checks the HTTP client at three levels. Raw peers on loopback send real, often malformed, bytes
 * through Qt's network stack; a hand-built reply covers what is hard to provoke over a socket; and
 * a virtual network with its own clock tests retries and redirects without real waiting. Both
 * fixtures have a fetch that sends a request, runs the loop or scheduler until the call ends, and
 * returns the response for the test to examine.
 */
#include "platform/network_transport.h"
#include "platform/platform.h"
#include "support/platform/event_loop.h"
#include "support/platform/test_platform.h"

#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

namespace tessellor {
namespace {

using local::Answer;
using local::Fault;
using local::Request;

/// A peer on loopback that answers each request by writing whatever bytes a test likes. Any address of 127.0.0.0/8
/// reaches it, so a second host needs no name that would have to resolve.
class RawPeer {
public:
    using Behaviour = std::function<void(QTcpSocket&)>;

    // Listens on a port the system picks, so peers can exist side by side. The behaviour is copied
    // for each connection, as one peer may serve several.
    explicit RawPeer(Behaviour behaviour, const QString& address = "127.0.0.1") {
        EXPECT_TRUE(_server.listen(QHostAddress(address))) << qPrintable(address);
        QObject::connect(&_server, &QTcpServer::newConnection, [this, behaviour = std::move(behaviour)] {
            QTcpSocket* socket = _server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, behaviour] {
                // Each read is entered as one request, so the tests rely on their short requests
                // arriving in one piece. It is recorded before the behaviour runs, which may close
                // the socket.
                requests.append(socket->readAll());
                behaviour(*socket);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, &_context, [this] { ++closedConnections; });
        });
    }

    QString url() const {
        return QString("http://%1:%2").arg(_server.serverAddress().toString(), QString::number(_server.serverPort()));
    }

    QByteArrayList requests;
    int closedConnections = 0;

private:
    QTcpServer _server;
    // Declared after the server and so destroyed before it. That cuts the disconnected handler off
    // before the server takes its remaining sockets down, and only closings during the peer's life
    // are counted.
    QObject _context;
};

// disconnectFromHost first sends what is still waiting to be written, so the bytes arrive before
// the hang-up. With no bytes the peer just hangs up.
RawPeer::Behaviour writeAndClose(const QByteArray& bytes) {
    return [bytes](QTcpSocket& socket) {
        socket.write(bytes);
        socket.disconnectFromHost();
    };
}

struct RealHttp : testing::Test {
    // The answer arrives from the event loop, so the response and the call are locals that outlive
    // the wait. If none comes, the expectation fails and an empty response is returned, which lets
    // the test go on.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> response;
        const HttpCall call = platform.http.send(std::move(request), [&](const HttpResponse& got) { response = got; });
        EXPECT_TRUE(runEventLoopUntil([&] { return response.has_value(); }));
        return response.value_or(HttpResponse());
    }

    // Stands before the platform, which takes its path when constructed and must be gone before
    // the directory is removed.
    QTemporaryDir home;
    Platform platform{{}, home.path()};
};

TEST_F(RealHttp, SendsTheAddressAsWrittenAndKeepsCookies) {
    RawPeer peer(writeAndClose("HTTP/1.1 200 OK\r\nSet-Cookie: a=1\r\nSet-Cookie: b=2\r\nContent-Length: 2\r\n\r\nhi"));
    EXPECT_EQ(fetch({.url = peer.url() + "/x?s=a+b/c==&t=%26%2B"}).body, "hi");
    fetch({.url = peer.url() + "/y"});
    platform.http.clearCookies();
    fetch({.url = peer.url() + "/z"});

    ASSERT_EQ(peer.requests.size(), 3);
    // Neither direction of rewriting is allowed: + and = stay bare, and %26 and %2B stay encoded.
    EXPECT_TRUE(peer.requests[0].startsWith("GET /x?s=a+b/c==&t=%26%2B HTTP/1.1\r\n"));
    EXPECT_TRUE(peer.requests[1].contains("Cookie: a=1; b=2\r\n"));
    EXPECT_FALSE(peer.requests[2].contains("Cookie"));
}

TEST_F(RealHttp, NamesEachFailureWithoutTheQuery) {
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    // The cap below is 100 bytes. One case announces 9999 and is refused for that, although only
    // one byte follows; another announces no length and is refused once 101 bytes have come.
    const std::vector<std::tuple<const char*, RawPeer::Behaviour, HttpFailure>> cases = {
        {"hang-up", writeAndClose(""), HttpFailure::ConnectionLost},
        // A body in chunks cut short is left out: when the hang-up comes while Qt waits for the next chunk, Qt
        // takes what came as the whole answer, and it tells nothing by which that could be found out.
        {"truncated", writeAndClose(ok + "Content-Length: 50\r\n\r\nhalf"), HttpFailure::ConnectionLost},
        {"announced too large", writeAndClose(ok + "Content-Length: 9999\r\n\r\nx"), HttpFailure::TooLarge},
        {"grown too large", writeAndClose(ok + "\r\n" + QByteArray(101, 'x')), HttpFailure::TooLarge},
        {"status", writeAndClose("HTTP/1.1 500 Oops\r\nContent-Length: 3\r\n\r\nwhy"), HttpFailure::Status},
        {"unauthorised", writeAndClose("HTTP/1.1 401 No\r\nContent-Length: 3\r\n\r\nwhy"), HttpFailure::Status},
    };
    for (const auto& [name, behaviour, failure] : cases) {
        SCOPED_TRACE(name);
        const RawPeer peer(behaviour);
        const HttpResponse response = fetch({.url = peer.url() + "/a?token=secret", .maxAnswerBytes = 100});
        EXPECT_EQ(response.failure, failure);
        // An error status keeps its body, since that may explain the error; the other failures
        // hand over none of what arrived.
        EXPECT_EQ(response.body, failure == HttpFailure::Status ? "why" : "");
        EXPECT_FALSE(response.failureText.isEmpty());
        EXPECT_FALSE(response.failureText.contains("secret"));
    }

    // The temporary peer is destroyed at the end of this statement, which leaves an address where
    // nobody listens. Its empty behaviour is never called.
    const QString closedPort = RawPeer({}).url();
    EXPECT_EQ(fetch({.url = closedPort}).failure, HttpFailure::Unreachable);
}

/// A reply as Qt hands it over once it counts the answer finished.
class FinishedReply final : public QNetworkReply {
public:
    // Sets up through the protected setters of QNetworkReply what the network stack would
    // otherwise fill in. An empty length means that the header is absent, not that it is zero.
    FinishedReply(QNetworkAccessManager::Operation operation, int status, const QByteArray& length, QByteArray body,
                  bool isChunked)
        : _body(std::move(body)) {
        setOperation(operation);
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        if (!length.isEmpty())
            setRawHeader("Content-Length", length);
        if (isChunked)
            setRawHeader("Transfer-Encoding", "chunked");
        // A device must be open before it can be read.
        open(ReadOnly);
        setFinished(true);
    }

    void abort() override {}
    bool isSequential() const override { return true; }
    // Adds what the base class has already buffered, as QIODevice asks of devices that override
    // this.
    qint64 bytesAvailable() const override { return _body.size() - _read + QNetworkReply::bytesAvailable(); }

private:
    // Hands out the body from where the last read stopped, and gives 0 once it is used up.
    qint64 readData(char* data, qint64 most) override {
        const qint64 count = std::min(most, _body.size() - _read);
        std::copy_n(_body.constData() + _read, count, data);
        _read += count;
        return count;
    }

    QByteArray _body;
    qint64 _read = 0;
};

TEST(FinishedReplies, AreWholeOnlyWithTheBodyTheirLengthAnnounced) {
    using Operation = QNetworkAccessManager::Operation;
    struct Case {
        const char* name;
        Operation operation;
        int status;
        QByteArray length;
        QByteArray body;
        bool isChunked;
        HttpFailure failure;
    };
    // A length counts only where a body of that length must follow. Chunked encoding overrides it,
    // and answers to HEAD as well as 204 and 304 have no body whatever they announce. A 500 with 3
    // of 9 bytes is reported as a lost connection, not as a status, because its body cannot be
    // relied on.
    const std::vector<Case> cases = {
        {"cut short", Operation::GetOperation, 200, "50", "half", false, HttpFailure::ConnectionLost},
        {"error status cut short", Operation::PostOperation, 500, "9", "why", false, HttpFailure::ConnectionLost},
        {"whole", Operation::GetOperation, 200, "4", "half", false, HttpFailure::None},
        {"no length", Operation::GetOperation, 200, "", "half", false, HttpFailure::None},
        {"chunks beside a length", Operation::GetOperation, 200, "50", "half", true, HttpFailure::None},
        {"head", Operation::HeadOperation, 200, "50", "", false, HttpFailure::None},
        {"no content", Operation::PostOperation, 204, "50", "", false, HttpFailure::None},
        {"not modified", Operation::GetOperation, 304, "50", "", false, HttpFailure::None},
    };
    for (const auto& [name, operation, status, length, body, isChunked, failure] : cases) {
        SCOPED_TRACE(name);
        FinishedReply reply(operation, status, length, body, isChunked);
        const HttpResponse response = responseOf(reply);
        EXPECT_EQ(response.failure, failure);
        EXPECT_EQ(response.body, failure == HttpFailure::None ? body : "");
        EXPECT_EQ(response.failureText.isEmpty(), failure == HttpFailure::None);
    }
}

/// Qt unpacks a compressed answer and drops the length of the packed one, which may well be the longer.
TEST_F(RealHttp, AnUnpackedAnswerShorterThanItsPackedLengthIsWhole) {
    // qCompress puts four bytes of length before the zlib stream, and these are not part of the
    // deflate coding in HTTP.
    const QByteArray packed = qCompress("hi").mid(4);
    // Without this the test would prove nothing: the unpacked "hi" has to be shorter than the
    // announced length.
    ASSERT_GT(packed.size(), 2);
    const RawPeer peer(writeAndClose("HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nContent-Length: " +
                                     QByteArray::number(packed.size()) + "\r\n\r\n" + packed));
    const HttpResponse response = fetch({.url = peer.url()});
    EXPECT_EQ(response.failure, HttpFailure::None);
    EXPECT_EQ(response.body, "hi");
}

TEST_F(RealHttp, TimesOutOnAnAnswerThatNeverEnds) {
    // Sends 4 of the 9 announced bytes and keeps the connection open, so only the timeout can end
    // the call.
    const RawPeer peer([](QTcpSocket& socket) { socket.write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nslow"); });
    EXPECT_EQ(fetch({.url = peer.url(), .timeout = 50ms}).failure, HttpFailure::TimedOut);
}

TEST_F(RealHttp, SendsOnceWhenThePeerHangsUp) {
    const RawPeer peer(writeAndClose(""));
    // sendOnce has to win over the three retries allowed here, since a peer that hangs up may
    // already have acted on the request.
    const HttpResponse response = fetch({.url = peer.url() + "/claim", .retry = {3, 0ms}, .sendOnce = true});
    EXPECT_EQ(response.failure, HttpFailure::ConnectionLost);
    EXPECT_EQ(peer.requests.size(), 1);
}

TEST_F(RealHttp, TakesNoCookieOrHeaderToAnotherHost) {
    // Needs an address of its own, because cookies are kept by host and ignore the port. It is
    // also built first, as its URL goes into the redirect of the other peer.
    const RawPeer other(writeAndClose("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nthere"), "127.0.0.2");
    const RawPeer first(writeAndClose("HTTP/1.1 302 Found\r\nSet-Cookie: session=1\r\nLocation: " +
                                      other.url().toUtf8() + "/b\r\nContent-Length: 0\r\n\r\n"));
    EXPECT_EQ(fetch({.url = first.url(), .headers = {{"Authorization", "key"}}}).body, "there");
    ASSERT_EQ(other.requests.size(), 1);
    EXPECT_FALSE(other.requests[0].contains("session"));
    EXPECT_FALSE(other.requests[0].contains("Authorization"));
}

TEST_F(RealHttp, CancellingClosesTheConnectionAndCallsNothing) {
    const RawPeer peer([](QTcpSocket&) {});
    HttpCall call = platform.http.send({.url = peer.url()}, [](const HttpResponse&) { ADD_FAILURE(); });
    // Waits until the request has arrived, so that the cancelling meets an open exchange and not
    // one still connecting.
    ASSERT_TRUE(runEventLoopUntil([&] { return !peer.requests.isEmpty(); }));
    call.cancel();
    EXPECT_TRUE(runEventLoopUntil([&] { return peer.closedConnections == 1; }));
    // The timeout must go with the call, or it would fire later for a request nobody waits for.
    EXPECT_EQ(platform.scheduler.pendingCount(), 0);
}

// Runs the same client on a simulated network and clock, so timeouts of seconds pass at once and
// can be checked exactly.
struct VirtualHttp : testing::Test, TestPlatform {
    HttpResponse fetch(HttpRequest request) {
        HttpResponse response;
        const HttpCall call = http.send(std::move(request), [&](const HttpResponse& got) { response = got; });
        // Waits for the call to become inactive, not for the first callback, so retries are
        // included.
        EXPECT_TRUE(scheduler.runUntil([&] { return !call.isActive(); }));
        return response;
    }
};

TEST_F(VirtualHttp, RetriesByItsPolicyAndAnswersOnce) {
    router.mount("/", [](const Request&) { return Answer::text("fine"); });
    router.script({.fault = Fault::Silence, .times = 2});
    EXPECT_EQ(fetch({.url = "https://a.example/", .timeout = 1s, .retry = {2, 500ms}}).body, "fine");
    // Two silent attempts take 1 s each and the two pauses 500 ms each, which makes 3 s. The third
    // attempt adds the latency there and back.
    EXPECT_EQ(clock.elapsed(), 3s + 2 * VirtualNetwork::LATENCY);

    router.script({.fault = Fault::Refuse, .times = 3});
    EXPECT_EQ(fetch({.url = "https://a.example/", .retry = {2, 500ms}}).failure, HttpFailure::Unreachable);
    // Two retries mean three attempts, so both fetches together make six.
    EXPECT_EQ(router.count(), 6);
}

TEST_F(VirtualHttp, RefusesUnsafeRedirects) {
    // In turn: a step down from https to http, a scheme that is not HTTP, an address that
    // redirects to itself without end, and a 307, which would repeat the POST and its body at
    // another host.
    const std::vector<std::pair<int, QByteArray>> redirects = {
        {302, "http://a.example/plain"}, {302, "file:///etc/passwd"}, {302, "/loop"}, {307, "https://b.example/body"}};
    for (const auto& redirect : redirects) {
        SCOPED_TRACE(redirect.second.toStdString());
        router.mount("/", [&](const Request&) {
            return Answer{.status = redirect.first, .headers = {{"Location", redirect.second}}};
        });
        const HttpResponse response = fetch({.url = "https://a.example/", .method = "POST", .body = "password"});
        EXPECT_EQ(response.failure, HttpFailure::BadRedirect);
    }
    // The refusal must come before anything is sent to the new address, not after.
    EXPECT_EQ(router.count("/plain") + router.count("/body"), 0);
}

TEST(FailureTexts, LoseQueriesAndPasswords) {
    // The name and password before the host go as well, while the question mark in the server's
    // own words stays, as it is not part of an address.
    EXPECT_EQ(withoutQueries("Error transferring https://me:pw@a.example/p?x=1&y=2 - server replied: why? so"),
              "Error transferring https://a.example/p - server replied: why? so");
}

} // namespace
} // namespace tessellor
