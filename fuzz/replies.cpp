#include "replies.h"

#include "support/sites/site_test.h"

#include "local_server/gateway/cbs_stand_in.h"
#include "local_server/gateway/espn_stand_in.h"
#include "local_server/mfl/mfl_stand_in.h"
#include "local_server/rtfs/rtfs_stand_in.h"
#include "platform/encoding.h"
#include "server/account_profile.h"
#include "simulator/free_agents.h"
#include "sites/cbs/cbs_services.h"
#include "sites/espn/espn_services.h"
#include "sites/mfl/mfl_services.h"
#include "sites/retrying_request.h"
#include "sites/rtfs/rtfs_services.h"
#include "sites/site_text.h"
#include "sites/yahoo/relay.h"

#include <QUrl>

#include <stdexcept>

namespace tessellor::fuzz {
namespace {

using namespace std::chrono_literals;

/// Longer than any sign-in or send takes with all its repeats.
constexpr Millis LONGEST_WAIT = 24h;
/// Long enough for the lineups to be read back after a send.
constexpr Millis TIME_AFTER = 1h;
constexpr char ANSWER_END = '\f';

/// The first of the secrets that shows in the text, in any of the ways in which an answer, an address or a page may
/// write it. A secret that is part of `publicText` cannot be told apart from it, and is passed over.
std::optional<QString> shownSecret(const QString& text, const QStringList& secrets, const QString& publicText = {}) {
    for (const QString& secret : secrets) {
        for (const QString& form :
             {secret, percentEncoded(secret), lightlyPercentEncoded(secret), secret.toHtmlEscaped()}) {
            if (!form.isEmpty() && !publicText.contains(form) && text.contains(form))
                return form;
        }
    }
    return std::nullopt;
}

/// Everything that went out: what a report would hold if it quoted the requests.
QStringList sentBy(const local::Router& router) {
    QStringList sent;
    for (const local::Request& request : router.requests()) {
        QByteArray text = request.method + ' ' + request.target + '\n';
        for (const auto& [name, value] : request.headers)
            text += name + ": " + value + '\n';
        sent.append(QString::fromUtf8(text + '\n' + request.body));
    }
    return sent;
}

bool isAskingTheUser(const RecordingUtility& utility) {
    return std::ranges::any_of(utility.calls, [](const QString& call) { return call.startsWith("ask"); });
}

/// The starters as they are; with `isSound` false, the whole roster.
std::vector<LineupChoice> myLineup(bool isSound) {
    std::vector<LineupChoice> rows;
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    for (const LineupInfo& entry : league.getTeamLineup(league.myTeamID()))
        rows.push_back({entry.playerID, entry.isStarter || !isSound});
    return rows;
}

/// Its input replaces the answers to one or more requests; a form feed ends the answer to one and begins the next's.
/// A request whose answer the input does not give gets the stand-in's.
class ReplyTarget : public Target {
public:
    QByteArrayList seeds() final;
    bool run(const QByteArray& input) final;

protected:
    /// Parts of the requests' addresses, in the order of the answers in an input.
    ReplyTarget(QByteArrayList requests, Leak leak) : _requests(std::move(requests)), _leak(std::move(leak)) {}

    /// Made at the first use.
    virtual SiteWorld& world() = 0;
    virtual local::Answer answerWith(const QByteArray& body) const { return local::Answer::xml(body); }
    /// Asks what the answers answer. The seeds are made with the stand-in's credentials or a change that it accepts,
    /// and with what it refuses.
    virtual void start(bool isSound) = 0;
    /// Has come to an end, or waits for the user.
    virtual bool hasEnded() = 0;
    /// Understood the answers as the site's yes or its no.
    virtual bool isAccepted() = 0;
    /// What must show nowhere. Asked while the answers' work has ended but before `stop`, which may forget them.
    virtual QStringList secrets() = 0;
    /// Drops whatever may still be running.
    virtual void stop() {}
    /// Made from the stand-in's answers.
    virtual QByteArrayList moreSeeds(const QByteArrayList& /*seeds*/) { return {}; }

    /// A password in which every way to write a secret in an answer or an address differs.
    static constexpr auto PASSWORD = "pa ss&+%w'<rd>=?";

private:
    SiteWorld& prepared();

    QByteArrayList _requests;
    Leak _leak;
    /// When every run begins, so that a finding replays alike in a fresh process.
    std::optional<qint64> _startTime;
};

SiteWorld& ReplyTarget::prepared() {
    SiteWorld& made = world();
    if (!_startTime)
        _startTime = made.platform.clock.now();
    made.startAfresh();
    made.utility.log.clear();
    made.platform.clock.setNow(*_startTime);
    return made;
}

QByteArrayList ReplyTarget::seeds() {
    QByteArrayList seeds;
    for (const bool isSound : {true, false}) {
        SiteWorld& made = prepared();
        start(isSound);
        (void)made.platform.scheduler.runUntil([this] { return hasEnded(); }, LONGEST_WAIT);
        QByteArrayList answers;
        for (const QByteArray& request : _requests) {
            const std::vector<local::Request> asked = made.platform.router.requests(request);
            answers.append(asked.empty() ? QByteArray() : made.platform.router.handle(asked.front()).body);
        }
        made.platform.scheduler.advance(TIME_AFTER);
        stop();
        if (const QByteArray seed = answers.join(ANSWER_END); !seeds.contains(seed))
            seeds.append(seed);
    }
    prepared();
    return seeds + moreSeeds(seeds);
}

bool ReplyTarget::run(const QByteArray& input) {
    SiteWorld& made = prepared();
    const QByteArrayList answers = input.split(ANSWER_END);
    for (qsizetype index = 0; index < std::min(answers.size(), _requests.size()); ++index)
        made.replace(_requests[index], answerWith(answers[index]));
    start(false);
    const bool ended = made.platform.scheduler.runUntil([this] { return hasEnded(); }, LONGEST_WAIT);
    made.platform.scheduler.advance(TIME_AFTER);
    const bool accepted = ended && isAccepted();
    const QStringList planted = secrets();
    stop();
    made.platform.scheduler.advance(TIME_AFTER);

    if (!ended)
        throw std::runtime_error("the app waits for ever");
    if (!accepted && made.utility.messageIDs.isEmpty() && !isAskingTheUser(made.utility))
        throw std::runtime_error("it fails without a word");
    QString disclosed = made.everythingDisclosed();
    if (_leak)
        disclosed += _leak(sentBy(made.platform.router));
    if (const std::optional<QString> shown = shownSecret(disclosed, planted))
        throw std::runtime_error("a secret shows: " + shown->toStdString());
    return accepted;
}

template <class Services>
struct ServicesWorld : SiteWorld {
    Services services;
};

struct CbsWorld : SiteWorld {
    FreeAgents freeAgents;
    CbsServices services;
};

class MflLogin final : public ReplyTarget {
public:
    explicit MflLogin(Leak leak) : ReplyTarget({"/login"}, std::move(leak)) {}

private:
    SiteWorld& world() override {
        if (!_world)
            _world = std::make_unique<ServicesWorld<MflServices>>();
        return *_world;
    }
    void start(bool isSound) override {
        authentication().login(local::MflStandIn::USER, isSound ? local::MflStandIn::PASSWORD : PASSWORD);
    }
    bool hasEnded() override { return authentication().AuthenticationResult() != SignInResult::Pending; }
    bool isAccepted() override {
        return authentication().AuthenticationResult() == SignInResult::SignedIn || authentication().wasRefused();
    }
    QStringList secrets() override { return {PASSWORD, local::MflStandIn::PASSWORD}; }
    void stop() override { authentication().clear(); }

    MyFantasyLeagueAuthentication& authentication() { return _world->services.authentication; }

    std::unique_ptr<ServicesWorld<MflServices>> _world;
};

class MflImport final : public ReplyTarget {
public:
    explicit MflImport(Leak leak) : ReplyTarget({"/import"}, std::move(leak)) {}

private:
    SiteWorld& world() override {
        if (!_world) {
            _world = std::make_unique<ServicesWorld<MflServices>>();
            if (!_world->open(SiteWorld::slotsOf(LeagueProvider::MY_FANTASY_LEAGUE).at(0)))
                throw std::logic_error("the sample league does not open");
            _world->services.authentication.login(local::MflStandIn::USER, local::MflStandIn::PASSWORD);
            _world->settle();
        }
        return *_world;
    }
    void start(bool isSound) override { sender().setLineup(myLineup(isSound)); }
    bool hasEnded() override { return sender().loadCompleted() || isAskingTheUser(_world->utility); }
    /// The site's no comes in its own words, a failure to understand it in ours.
    bool isAccepted() override {
        return sender().isLineupSetSuccessfully() ||
               (sender().loadCompleted() && !sender().message().startsWith(MyFantasyLeagueSetLineup::moduleID));
    }
    QStringList secrets() override {
        const SiteSignIns& signIns = AccountProfile::signIns();
        return {local::MflStandIn::PASSWORD, signIns.mflCredentials, signIns.mflCookieValue};
    }
    void stop() override {
        if (!sender().loadCompleted())
            sender().onLoginFormClosed();
    }

    MyFantasyLeagueSetLineup& sender() { return _world->services.lineupSender; }

    std::unique_ptr<ServicesWorld<MflServices>> _world;
};

class RtfsSignIn final : public ReplyTarget {
public:
    explicit RtfsSignIn(Leak leak) : ReplyTarget({"ACTION=guests&", "api-authentication"}, std::move(leak)) {}

private:
    SiteWorld& world() override {
        if (!_world)
            _world = std::make_unique<ServicesWorld<RtfsServices>>();
        return *_world;
    }
    void start(bool isSound) override {
        const LeaguePtr slot = SiteWorld::slotsOf(LeagueProvider::RTFSPORTS).at(0);
        const QString account = slot->accountNum;
        if (!isSound)
            slot->accountNum.replace(local::RtfsStandIn::PASSWORD, PASSWORD);
        _world->startOpening(slot);
        slot->accountNum = account;
    }
    bool hasEnded() override { return hasSignedIn() || client().loadCompleted() || client().loadFailed(); }
    bool isAccepted() override { return hasSignedIn() || _world->utility.messageIDs.contains("RTFSAPI-003"); }
    QStringList secrets() override {
        return {PASSWORD, local::RtfsStandIn::PASSWORD, Settings::instance().text("rtfs/apiKey")};
    }
    void stop() override { _world->siteClients.cancelAll(); }

    /// The load has gone on to the league's standings.
    bool hasSignedIn() const { return _world->count("ACTION=standings&") > 0; }
    RealTimeFantasySports& client() { return _world->services.client; }

    std::unique_ptr<ServicesWorld<RtfsServices>> _world;
};

class RtfsSetLineup final : public ReplyTarget {
public:
    explicit RtfsSetLineup(Leak leak) : ReplyTarget({"=set-lineup&"}, std::move(leak)) {}

private:
    SiteWorld& world() override {
        if (!_world) {
            _world = std::make_unique<ServicesWorld<RtfsServices>>();
            if (!_world->open(SiteWorld::slotsOf(LeagueProvider::RTFSPORTS).at(0)))
                throw std::logic_error("the sample league does not open");
        }
        return *_world;
    }
    void start(bool isSound) override { sender().setLineup(myLineup(isSound)); }
    bool hasEnded() override { return sender().loadCompleted(); }
    /// As for MyFantasyLeague.
    bool isAccepted() override {
        const QString& message = sender().message();
        return sender().isLineupSetSuccessfully() || (!message.startsWith(RealTimeFantasySportsSetLineup::moduleID) &&
                                                      message != RetryingRequest::UNREADABLE);
    }
    QStringList secrets() override {
        return {local::RtfsStandIn::PASSWORD, Settings::instance().text("rtfs/apiKey"),
                _world->services.client.session().sessionId};
    }

    RealTimeFantasySportsSetLineup& sender() { return _world->services.lineupSender; }

    std::unique_ptr<ServicesWorld<RtfsServices>> _world;
};

class CbsSignIn final : public ReplyTarget {
public:
    explicit CbsSignIn(Leak leak) : ReplyTarget({"r=download&"}, std::move(leak)) {}

private:
    SiteWorld& world() override {
        if (!_world)
            _world = std::make_unique<CbsWorld>();
        return *_world;
    }
    local::Answer answerWith(const QByteArray& body) const override { return local::Answer::json(body); }
    void start(bool isSound) override {
        authentication().loginCBS(local::CbsStandIn::USER, isSound ? local::CbsStandIn::PASSWORD : PASSWORD,
                                  CBSSSAuthentication::NO_LEAGUE, 0);
    }
    bool hasEnded() override { return authentication().AuthenticationResult() != SignInResult::Pending; }
    bool isAccepted() override {
        return authentication().AuthenticationResult() == SignInResult::SignedIn || authentication().wasRefused();
    }
    /// Only so much of a password counts. The credentials as they were sent, whether or not the app still holds them.
    QStringList secrets() override {
        const QString password = QString(PASSWORD).left(12);
        return {password, local::CbsStandIn::PASSWORD, Global::encodeCredentials(local::CbsStandIn::USER, password),
                Global::encodeCredentials(local::CbsStandIn::USER, local::CbsStandIn::PASSWORD),
                authentication().encryptedCredentails()};
    }
    void stop() override { authentication().clear(); }

    CBSSSAuthentication& authentication() { return _world->services.authentication; }

    std::unique_ptr<CbsWorld> _world;
};

/// The gateway sometimes puts one of the site's pages in front of ESPN's answer.
class EspnSignIn final : public ReplyTarget {
public:
    explicit EspnSignIn(Leak leak) : ReplyTarget({"r=llist&"}, std::move(leak)) {}

private:
    SiteWorld& world() override {
        if (!_world)
            _world = std::make_unique<ServicesWorld<EspnServices>>();
        return *_world;
    }
    local::Answer answerWith(const QByteArray& body) const override { return local::Answer::json(body); }
    QByteArrayList moreSeeds(const QByteArrayList& seeds) override {
        return {R"(<!DOCTYPE html><html lang="en"><head><title>ESPN</title></head><body>One moment</body></html>)" +
                seeds.value(0)};
    }
    void start(bool isSound) override {
        authentication().loginESPN(local::EspnStandIn::USER, isSound ? local::EspnStandIn::PASSWORD : PASSWORD, 0);
    }
    bool hasEnded() override { return authentication().AuthenticationResult() != SignInResult::Pending; }
    bool isAccepted() override {
        return authentication().AuthenticationResult() == SignInResult::SignedIn || authentication().wasRefused();
    }
    /// As for CBS.
    QStringList secrets() override {
        return {PASSWORD, local::EspnStandIn::PASSWORD, Global::encodeCredentials(local::EspnStandIn::USER, PASSWORD),
                Global::encodeCredentials(local::EspnStandIn::USER, local::EspnStandIn::PASSWORD),
                authentication().encryptedCredentails()};
    }
    void stop() override { authentication().clear(); }

    espnAuthenitication& authentication() { return _world->services.authentication; }

    std::unique_ptr<ServicesWorld<EspnServices>> _world;
};

/// The input is the address, and on the next line the title.
class YahooCompletion final : public Target {
public:
    explicit YahooCompletion(Leak leak) : _leak(std::move(leak)) {}

    QByteArrayList seeds() override {
        local::Router& router = world().platform.router;
        const QUrl signInPage(Global::YAHOO_AUTH_FILES_URL());
        const local::Answer granted = router.handle({.target = signInPage.resolved(QUrl("authorize")).path().toUtf8()});
        const QUrl completion = signInPage.resolved(QUrl(QString::fromUtf8(headerValue(granted.headers, "Location"))));
        const QByteArray page =
            router.handle({.target = completion.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).toUtf8()}).body;
        const qsizetype title = page.indexOf("<title>") + 7;
        return {completion.toEncoded() + '\n' +
                page.mid(title, page.indexOf("</title>") - title).replace("&amp;", "&")};
    }

    bool run(const QByteArray& input) override {
        world();
        const QString text = QString::fromUtf8(input);
        const std::optional<YahooOAuth> values =
            yahoo::readCompletionPage(QUrl(text.section('\n', 0, 0)), text.section('\n', 1));
        if (!values)
            return false;
        // What becomes of them: each request carries them, and a failure may quote the request.
        const QString address = yahoo::generateURL(*values, yahoo::MY_LEAGUES);
        QString reported = yahoo::withoutOAuth(address, *values);
        if (_leak)
            reported += _leak({address});
        const QString publicText = yahoo::generateURL({SECRET_MASK, SECRET_MASK, SECRET_MASK}, yahoo::MY_LEAGUES);
        if (const std::optional<QString> shown =
                shownSecret(reported, {values->secretToken, values->authToken, values->authVerifier}, publicText))
            throw std::runtime_error("a secret shows: " + shown->toStdString());
        return true;
    }

private:
    SiteWorld& world() {
        if (!_world)
            _world = std::make_unique<SiteWorld>();
        return *_world;
    }

    Leak _leak;
    std::unique_ptr<SiteWorld> _world;
};

} // namespace

std::unique_ptr<Target> mflLogin(Leak leak) {
    return std::make_unique<MflLogin>(std::move(leak));
}

std::unique_ptr<Target> mflImport(Leak leak) {
    return std::make_unique<MflImport>(std::move(leak));
}

std::unique_ptr<Target> rtfsSignIn(Leak leak) {
    return std::make_unique<RtfsSignIn>(std::move(leak));
}

std::unique_ptr<Target> rtfsSetLineup(Leak leak) {
    return std::make_unique<RtfsSetLineup>(std::move(leak));
}

std::unique_ptr<Target> cbsSignIn(Leak leak) {
    return std::make_unique<CbsSignIn>(std::move(leak));
}

std::unique_ptr<Target> espnSignIn(Leak leak) {
    return std::make_unique<EspnSignIn>(std::move(leak));
}

std::unique_ptr<Target> yahooCompletion(Leak leak) {
    return std::make_unique<YahooCompletion>(std::move(leak));
}

} // namespace tessellor::fuzz
