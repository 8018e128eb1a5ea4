// Each job is run once undisturbed, to learn its requests. Then every one of these goes wrong in every way, once and
// for good, each time in a world of its own. A new request is thus swept without anybody listing it.

#include "app/fault_sweep/jobs.h"
#include "local_server/application/application_server.h"
#include "local_server/application/database.h"
#include "local_server/yahoo/yahoo_stand_in.h"
#include "platform/json.h"
#include "server/amf/remoting.h"
#include "sites/account_string.h"
#include "support/sites/site_test.h"

#include <QRegularExpression>

#include <iostream>

namespace tessellor {
namespace {

using local::Fault;
using local::Request;
using local::Script;
using testing::IsEmpty;

// ---- What goes wrong

struct Mishap {
    const char* name;
    Fault fault;
    local::Answer answer{};
    /// An answer in the application server's own protocol, which is not asked for again.
    bool isServersOwn = false;
};

std::vector<Mishap> mishaps() {
    return {
        {"time-out", Fault::Silence},
        {"hang-up", Fault::HangUp},
        {"truncation", Fault::Halve},
        {"garbage", Fault::Garble},
        {"error status", Fault::EchoingError},
        {"web page", Fault::Replace, local::Answer::html("<html><body><p>Down for maintenance</p></body></html>")},
        {"refusal", Fault::Replace, local::ApplicationServer::answerWith({"ERROR_DATABASE"}), true},
        {"bad document", Fault::Replace, local::ApplicationServer::answerWith({"SUCCESS", "{ no JSON"}), true},
    };
}

bool isForServer(const Request& request) {
    return request.path() == REMOTING_PATH;
}

/// The same for all tries of a request, in any run: it leaves out times, sessions, tokens and documents.
QString kindOf(const Request& request) {
    if (isForServer(request)) {
        const amf::Call call = amf::decodeCall(request.body);
        QString kind = call.operation;
        for (const amf::Value& argument : call.operation.startsWith("retrieve") ? call.arguments : amf::Array())
            kind += ' ' + argument.toText();
        return kind;
    }
    static const QRegularExpression PASSING(R"([&?](\d+|(s|SESSIONID|oauth_\w+)=[^&]*)(?=&|$))");
    return QString(request.target).remove(PASSING);
}

/// One request of a job: the first of its kind, or a later one.
struct Target {
    QString kind;
    int earlier = 0;
    bool isForServer = false;
};

// ---- One run of a job

class Trial : public AppWorld {
public:
    explicit Trial(const Job& job)
        : AppWorld(cheapServerOptions(job.kind == Job::DraftRead ? -1 : 6)),
          _job(job),
          _slotId(job.slot(*this)->leagueId) {
        playTheUser();
        plantDocuments();
        if (job.kind == Job::DraftRead || job.kind == Job::WriteBack) {
            EXPECT_TRUE(open(slot()));
        }
        if (job.kind == Job::WriteBack)
            platform.scheduler.advance(1s);
        _slots = localServer.database().leaguesOf(_account);
        _signIns = storedAccount();
        platform.router.clearRequests();
        utility.forget();
    }

    void spoil(const Target& target, const Mishap& mishap, bool isForGood) {
        const auto isHit = [this, kind = target.kind](const Request& request) {
            const bool isOfKind = kindOf(request) == kind;
            _tries += isOfKind ? 1 : 0;
            return isOfKind;
        };
        platform.router.script({.fault = mishap.fault,
                                .times = isForGood ? Script::ALWAYS : 1,
                                .skip = target.earlier,
                                .answer = mishap.answer,
                                .selecting = isHit});
        _patience = mishap.fault == Fault::Silence ? LONGEST_TIME_OUT : LONGEST_GAP;
    }

    /// Until the job has ended, and with it the saves and re-reads that it leaves behind.
    void run() {
        const std::function<bool()> isDone = _job.start(*this, slot());
        const auto hasEnded = [&] {
            _isDone = _isDone || isDone();
            return _isDone || !utility.errors.empty() || isPollingInVain();
        };
        EXPECT_TRUE(platform.scheduler.runUntil(hasEnded, 3h)) << "it neither finishes nor reports an error";
        if (isPollingInVain()) {
            platform.router.clearScripts();
            EXPECT_TRUE(_isDone = platform.scheduler.runUntil(isDone)) << "the poll does not recover";
        }
        for (int tries = -1; !(_job.kind == Job::DraftRead && _isDone) && tries != _tries;) {
            tries = _tries;
            platform.scheduler.advance(_patience);
            _isDone = _isDone || isDone();
            ASSERT_LT(_tries, 200) << "it asks for ever";
        }
        platform.router.clearScripts();
    }

    bool isDone() const { return _isDone; }
    bool wasSpoilt() const { return _tries > 0; }

    std::vector<Target> targets() const {
        // The application server's part in a load is the same for every site.
        const bool isSitesLoad = _job.kind != Job::SignIn && slot()->provider != LeagueProvider::MANUAL;
        std::vector<Target> found;
        for (const Request& request : platform.router.requests()) {
            const QString kind = kindOf(request);
            if (!isSitesLoad || !(isForServer(request) || kind.contains("vyr_player_list")))
                found.push_back(
                    {kind, static_cast<int>(std::ranges::count(found, kind, &Target::kind)), isForServer(request)});
        }
        return found;
    }

    void expectAtMostOneError() const {
        EXPECT_LE(utility.errors.size(), 1U) << utility.messageIDs.join(' ').toStdString();
        EXPECT_FALSE(StartUp::runningCalculations());
        EXPECT_FALSE(utility.isProgressBarVisible);
    }

    void expectNothingSentTwice() const {
        if (_job.unrepeatable.isEmpty())
            return;
        // The site carries out only what comes with its cookie.
        const auto isSignedIn = [](const Request& request) { return request.cookie("MFL_USER_ID").has_value(); };
        EXPECT_LE(std::ranges::count_if(platform.router.requests(_job.unrepeatable), isSignedIn), 1);
    }

    void expectNoSecretDisclosed() {
        const QString disclosed = everythingDisclosed(utility, platform);
        for (const QString& secret : secretsOf(*this)) {
            const qsizetype at = disclosed.indexOf(secret);
            EXPECT_LT(at, 0) << disclosed.mid(std::max<qsizetype>(0, at - 100), 200).toStdString();
        }
    }

    void expectDocumentsWhole() {
        const Json account = storedAccount();
        EXPECT_EQ(element(member(account, "projectionProviderPercentages"), 0), 1);
        for (const char* key : {"cbsCredentials", "espnCredentials", "mflCredentials"})
            EXPECT_EQ(member(account, key), member(_signIns, key));
        if (_keepsOverrides) {
            EXPECT_EQ(member(storedSetup({.leagueId = _slotId}), "dynastyNextYearFactor"), OVERRIDE);
        }

        const auto linksOf = [](const std::vector<League>& leagues) {
            QStringList links;
            for (const League& each : leagues)
                links << each.name + ' ' + each.provider + ' ' + AccountString(each.accountNum).field(0);
            return links;
        };
        EXPECT_EQ(linksOf(localServer.database().leaguesOf(_account)), linksOf(_slots));
    }

    void expectTheLeagueToOpen() {
        if (!AccountProfile::isSignedIn())
            signInToSampleAccount(localServer.options(),
                                  [&](const auto& done) { return platform.scheduler.runUntil(done); });
        utility.forget();
        EXPECT_TRUE(open(slot()));
        EXPECT_THAT(utility.messageIDs, IsEmpty());
        EXPECT_EQ(league.dynastyNextYearFactor() == OVERRIDE, _keepsOverrides);
        platform.scheduler.advance(100ms);
    }

private:
    static constexpr double OVERRIDE = 0.25;
    /// No request is repeated later than this after a failure, or after it was sent.
    static constexpr Millis LONGEST_GAP = 6s;
    static constexpr Millis LONGEST_TIME_OUT = 190s;
    /// More than any site's retries: a draft poll may go on in silence for as long as the fault lasts.
    static constexpr int TRIES_IN_VAIN = 30;

    LeaguePtr slot() const { return AccountProfile::getLeagueByDBLeagueId(_slotId); }
    bool isPollingInVain() const { return _job.kind == Job::DraftRead && _tries > TRIES_IN_VAIN && !_isDone; }
    Json storedAccount() { return parseJson(localServer.database().accountSetup(_account)->toUtf8()).value(); }

    /// He has signed in to Yahoo and knows whether his CBS league is drafting.
    void playTheUser() {
        const auto grant = localServer.site<local::YahooStandIn>().grant();
        application.yahoo.authentication.getAuthParam({grant.verifier, grant.token, grant.secret});
        utility.reactions["displayCBSPopup"] = [this] {
            league.setRosterState(_job.kind == Job::DraftRead ? RosterState::DRAFT : RosterState::INSEASON);
        };
    }

    /// A blend for the account and an override for the league, which a save at the wrong moment would wipe out.
    void plantDocuments() {
        storeSetup(*slot(), {{"VER", 1}, {"dynastyNextYearFactor", OVERRIDE}});
        Json account = storedAccount();
        account["projectionProviderPercentages"] = {1, 0, 0};
        localServer.database().setAccountSetup(_account, QString::fromUtf8(writeJson(account)));
        AccountProfile::getAccountSetup();
        EXPECT_TRUE(platform.scheduler.runUntil(AccountProfile::loadCompleted));
    }

    const Job& _job;
    const int _slotId;
    const int _account = AccountProfile::accountNum();
    const bool _keepsOverrides = !slot()->isMockDraft();
    std::vector<League> _slots;
    Json _signIns;
    Millis _patience = LONGEST_GAP;
    int _tries = 0; ///< Of the kind of request that is spoilt.
    bool _isDone = false;
};

// ---- The sweep

/// What a job comes to when nothing goes wrong.
struct Undisturbed {
    std::vector<Target> targets;
    std::vector<double> titleOdds;
};

Undisturbed runUndisturbed(const Job& job) {
    Trial trial(job);
    trial.run();
    EXPECT_TRUE(trial.isDone());
    EXPECT_THAT(trial.utility.errors, IsEmpty());
    trial.expectDocumentsWhole();
    return {trial.targets(), job.kind == Job::Load ? trial.details.getLastResult() : std::vector<double>()};
}

void sweepCase(const Job& job, const Undisturbed& reference, const Target& target, const Mishap& mishap,
               bool isForGood) {
    SCOPED_TRACE(testing::Message() << mishap.name << (isForGood ? " for good: " : " once: ")
                                    << target.kind.toStdString() << " #" << target.earlier + 1);
    Trial trial(job);
    trial.spoil(target, mishap, isForGood);
    trial.run();

    EXPECT_TRUE(trial.wasSpoilt());
    if (!isForGood && (job.kind == Job::Load || job.kind == Job::DraftRead)) {
        EXPECT_TRUE(trial.isDone() && trial.utility.errors.empty()) << "a read is not tried again";
    }
    trial.expectAtMostOneError();
    trial.expectNothingSentTwice();
    trial.expectNoSecretDisclosed();
    trial.expectDocumentsWhole();
    if (!trial.isDone() || !trial.utility.errors.empty()) {
        trial.expectTheLeagueToOpen();
        trial.expectDocumentsWhole();
    } else if (job.kind == Job::Load && !mishap.isServersOwn) {
        EXPECT_EQ(trial.details.getLastResult(), reference.titleOdds) << "part of the league is missing";
    }
}

class FaultSweep : public testing::TestWithParam<Job> {};

TEST_P(FaultSweep, EveryRequestFailsInEveryWay) {
    const Job& job = GetParam();
    const Undisturbed reference = runUndisturbed(job);
    ASSERT_FALSE(HasFailure() || reference.targets.empty());

    int cases = 0;
    for (const Target& target : reference.targets) {
        for (const Mishap& mishap : mishaps()) {
            for (const bool isForGood : {false, true}) {
                if (mishap.isServersOwn && !(target.isForServer && isForGood))
                    continue;
                sweepCase(job, reference, target, mishap, isForGood);
                ++cases;
            }
        }
    }
    std::cout << job.name << ": " << cases << " cases over " << reference.targets.size() << " requests\n";
}

INSTANTIATE_TEST_SUITE_P(Jobs, FaultSweep, testing::ValuesIn(jobs()), [](const auto& job) { return job.param.name; });

} // namespace
} // namespace tessellor
