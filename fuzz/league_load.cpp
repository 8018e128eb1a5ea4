/*
 * Opens a league against a local server while keeping each answer, then opens it again from the
 * kept answers with edited documents put in. `record` fills the settings, the grant and the
 * exchanges that `play` reads, so it has to run first. Both drive a `Visit`, which signs in, opens
 * the plan's slot and runs the scheduler until the load ends. Requests find their answers by
 * `nameOf`, and answers their documents by index, so the list given to `play` must keep the order
 * and length of the recorded one.
 */
#include "league_load.h"

#include "league/setup/element_status.h"
#include "local_server/application/application_server.h"
#include "local_server/application/database.h"
#include "local_server/rtfs/rtfs_stand_in.h"
#include "local_server/yahoo/yahoo_stand_in.h"
#include "platform/encoding.h"
#include "platform/json.h"
#include "server/amf/remoting.h"
#include "server/server_synchronization.h"
#include "support/app/app_test.h"

#include <QRegularExpression>

#include <stdexcept>

namespace tessellor::fuzz {
namespace {

using Functions::ServerSynchronization;

constexpr Millis LONGEST_LOAD = 10min;
/// Long enough for the save that follows a load, and for a few reads of a live draft.
constexpr Millis TIME_AFTER_LOAD = 20s;

bool isRemoting(const local::Request& request) {
    return request.path() == REMOTING_PATH;
}

/// What tells a request from the others, without time stamps and uploaded documents.
QString nameOf(const local::Request& request) {
    static const QRegularExpression TIME_STAMP(R"(\d{13})");
    // With its time stamp left in, a request could have another name when played than when
    // recorded, and `play` would not find it.
    if (!isRemoting(request))
        return QString::fromUtf8(request.target + ' ' + request.body).remove(TIME_STAMP);
    const amf::Call call = amf::decodeCall(request.body);
    QString name = call.operation;
    // Other calls go by their operation alone. A save whose content follows from an edited
    // document thus still finds its recorded answer.
    if (name.startsWith("retrieve")) {
        for (const amf::Value& argument : call.arguments)
            name += ' ' + argument.toText();
    }
    return name;
}

amf::Value payloadOf(const local::Answer& answer) {
    // `std::get` throws when the answer decodes to something other than a value.
    return std::get<amf::Value>(amf::decodeAnswer(answer.body))["object"];
}

/// The application server wraps its documents in AMF, and compresses the large ones.
QByteArray documentIn(const local::Answer& answer) {
    if (answer.contentType != amf::CONTENT_TYPE)
        return answer.body;
    const amf::Value payload = payloadOf(answer);
    // Bytes that do not uncompress are taken to be the document itself.
    return payload.kind() == amf::Value::Kind::Bytes ? zlibUncompress(payload.toBytes()).value_or(payload.toBytes())
                                                     : payload.toText().toUtf8();
}

local::Answer withDocument(local::Answer answer, const QByteArray& document) {
    if (answer.contentType != amf::CONTENT_TYPE) {
        answer.body = document;
        return answer;
    }
    const amf::Value payload = payloadOf(answer);
    // The replacement keeps the form of the recorded payload, whether text, compressed bytes or
    // plain bytes, so that the app reads it along the same path.
    const amf::Value replacement = payload.kind() != amf::Value::Kind::Bytes ? amf::Value(QString::fromUtf8(document))
                                   : zlibUncompress(payload.toBytes())       ? zlibCompress(document, 0)
                                                                             : document;
    // The answer is built anew, so nothing but the form of the recorded payload carries over.
    return local::ApplicationServer::answerWith({ServerStatus::SUCCESS, replacement});
}

LeaguePtr slotOf(const LoadPlan& plan) {
    std::vector<LeaguePtr> found;
    std::ranges::copy_if(AccountProfile::leagues(), std::back_inserter(found),
                         [&](const LeaguePtr& slot) { return slot->provider == plan.provider; });
    // A provider's second slot is its drafting league. The hand-made league uses its first slot in
    // either phase. `at` throws if the account has no such slot.
    return found.at(plan.isDrafting && plan.provider != LeagueProvider::MANUAL ? 1 : 0);
}

/// The sample account has a slot for every other site's drafting league.
void addRtfsDraftSlot(local::LocalServer& server) {
    const int account = server.database().findAccount(server.options().email).value();
    const std::vector<League> leagues = server.database().leaguesOf(account);
    // A copy of the existing slot in which only the account string differs. Added behind it, it
    // becomes the second of its provider, where `slotOf` looks for a draft.
    League slot = *std::ranges::find(leagues, LeagueProvider::RTFSPORTS, &League::provider);
    slot.accountNum = server.site<local::RtfsStandIn>().accountString(local::RtfsStandIn::DRAFT_LEAGUE_ID);
    server.database().addLeague(account, slot);
}

/// Plays the user, from the start of the app until a while after the league has opened.
class Visit {
public:
    // Keeps references, so the platform and the plan must outlive the visit.
    Visit(TestPlatform& platform, const LoadPlan& plan) : _scheduler(platform.scheduler), _plan(plan) {}

    void signIn(const YahooOAuth& yahooGrant) {
        Application::start();
        // Failure ends the wait too. Otherwise an edited document that cannot be loaded would look
        // like an app that hangs.
        wait([] { return Global::sportInfoLoadComplete() || Global::sportInfoLoadFailed(); });
        signInToSampleAccount({}, [this](const auto& done) {
            wait([&] { return done() || AccountProfile::loadFailed(); });
            return true;
        });
        _application.yahoo.authentication.getAuthParam(yahooGrant);
    }

    bool openLeague() {
        // CBS and the hand-made league leave it to the user to say whether the draft is over.
        const auto tellPhase = [this] {
            if (!_plan.hasStoredSetup)
                league().setRosterState(_plan.isDrafting ? RosterState::DRAFT : RosterState::INSEASON);
        };
        // The reactions must be in place before `open`, which may show these popups.
        _screens.reactions["displayCBSPopup"] = tellPhase;
        if (_plan.provider == LeagueProvider::MANUAL)
            _screens.reactions["displayLeagueSetupPopup"] = tellPhase;
        HeadlessScreens::open(slotOf(_plan));
        const auto isFarEnough = [this] { return !_plan.simulates && ServerSynchronization::loadCompleted(); };
        wait([&] { return !StartUp::runningCalculations() || isFarEnough() || isAskedToSignIn(); });
        // Calculations still running mean that the wait ended early: either the plan skips the
        // simulation and the load is far enough to check, or the app asks for a sign-in, which
        // counts as not opened.
        if (StartUp::runningCalculations())
            return isFarEnough() && league().check(LeagueConfiguration::AS_ERROR);

        // Read before time moves on, so that a screen shown later cannot change the result.
        const bool hasOpened = _screens.count("goToLandingPage") > 0;
        if (!hasOpened && _screens.messageIDs.isEmpty() && _screens.alerts.empty() && !isAskedToSignIn())
            throw std::runtime_error("the load fails without a word");
        _scheduler.advance(TIME_AFTER_LOAD);
        return hasOpened;
    }

private:
    static LeagueConfiguration& league() { return LeagueConfiguration::instance(); }

    bool isAskedToSignIn() const {
        return std::ranges::any_of(_screens.calls, [](const QString& call) { return call.startsWith("ask"); });
    }

    void wait(const std::function<bool()>& condition) {
        if (!_scheduler.runUntil(condition, LONGEST_LOAD))
            throw std::runtime_error("the app waits for ever");
    }

    VirtualScheduler& _scheduler;
    const LoadPlan& _plan;
    HeadlessScreens _screens;
    // Declared after `_screens`, which it is built with, and so destroyed before it.
    Application _application{_screens};
};

} // namespace

QByteArray fullSetupDocument(const LoadPlan& plan) {
    TestPlatform platform;
    TestLocalServer server(platform, cheapServerOptions(plan.week));
    // Leaves out `hasStoredSetup`, because that set-up is only now being made, and keeps
    // `simulates` on, so the visit waits for the calculations to end. It has a name because
    // `Visit` refers to it.
    const LoadPlan plain{plan.provider, plan.isDrafting};
    Visit visit(platform, plain);
    visit.signIn({});
    visit.openLeague();

    // Marks every element as set by the user before the save below.
    for (int element = 0; element < LC_OBJECT_INDEXES::MAX_OBJECT_INDEXES; ++element)
        LC_Status::instance().setStatus(element, LC_Status::SAVED);
    ServerSynchronization::setNeedToSaveJSON(true);
    ServerSynchronization::saveLeagueSetup();
    // The save reaches the database only as the scheduler advances. If none arrives, `value`
    // throws.
    platform.scheduler.advance(TIME_AFTER_LOAD);
    return server.database().leagueSetup(slotOf(plan)->leagueId).value().toUtf8();
}

Documents LeagueLoad::record() {
    // Made first, so that its platform and app are gone before the ones below begin.
    const QString storedSetup = _plan.hasStoredSetup ? fullSetupDocument(_plan) : QString();

    TestPlatform platform;
    local::LocalServerOptions options = cheapServerOptions(_plan.week);
    options.uptime = [&] { return platform.clock.elapsed(); };
    // The server listens on a router of its own. The app's requests go to the platform's router,
    // where the handler below records them and passes them on.
    local::Router peers;
    local::LocalServer server(peers, TestLocalServer::ADDRESS, options);
    addRtfsDraftSlot(server);
    _settings = server.settings();
    platform.settings.set(_settings);
    const auto grant = server.site<local::YahooStandIn>().grant();
    _yahooGrant = {grant.verifier, grant.token, grant.secret};

    Documents documents;
    platform.router.mount("/", [&](const local::Request& request) {
        const QString name = nameOf(request);
        const auto isNamed = [&](const QString& call) { return name.startsWith(call); };
        const bool isEdited = _plan.calls.isEmpty() ? !isRemoting(request) && !isNamed(COLLEGE_PROFILES)
                                                    : std::ranges::any_of(_plan.calls, isNamed);
        Exchange exchange{local::finished(peers.handle(request))};
        if (const QByteArray document = isEdited ? documentIn(exchange.answer) : ""; !document.isEmpty()) {
            // Equal documents are kept once, so one edit changes every answer that carries them.
            // Answers A, B, A give the documents A, B and the indexes 0, 1, 0.
            if (!documents.contains(document))
                documents.append(document);
            exchange.document = documents.indexOf(document);
        }
        return _exchanges[name].emplace_back(exchange).answer;
    });

    Visit visit(platform, _plan);
    visit.signIn(_yahooGrant);
    // `slotOf` needs the account's leagues, which the sign-in loads, and the set-up has to be
    // stored before the league opens.
    if (_plan.hasStoredSetup)
        server.database().setLeagueSetup(slotOf(_plan)->leagueId, storedSetup);
    visit.openLeague();
    return documents;
}

bool LeagueLoad::play(const Documents& documents) {
    TestPlatform platform;
    platform.settings.set(_settings);
    platform.router.setRecording(false);
    // Counts from zero in each run, so every input meets the answers in the same order.
    std::map<QString, std::size_t> served;
    platform.router.mount("/", [&](const local::Request& request) {
        const auto found = _exchanges.find(nameOf(request));
        // An edit can lead the app to ask for something it did not ask for in the recording.
        if (found == _exchanges.end())
            return local::Answer::error(404, "Not in the recording");
        // With two answers recorded, four equal requests get numbers 0, 1, 1 and 1. No list is
        // empty, since `record` makes an entry only by adding an answer to it.
        const Exchange& exchange = found->second[std::min(served[found->first]++, found->second.size() - 1)];
        return exchange.document ? withDocument(exchange.answer, documents[*exchange.document]) : exchange.answer;
    });

    Visit visit(platform, _plan);
    visit.signIn(_yahooGrant);
    return visit.openLeague();
}

} // namespace tessellor::fuzz
