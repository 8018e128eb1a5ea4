#include "sites/espn/authentication.h"

#include "platform/coerce.h"
#include "platform/json.h"
#include "platform/pacing.h"
#include "server/account_profile.h"
#include "sites/espn/error_texts.h"
#include "sites/gateway/protocol.h"

namespace tessellor {
namespace {

constexpr int RETRY_LIMIT = 5;

enum Message { GATEWAY_ERROR = 1, NO_CONNECTION = 2, TRYING_AGAIN = 3 };

/// The gateway sometimes lets one of the site's pages slip in ahead of its answer.
QByteArray withoutLeadingPage(const QByteArray& text) {
    constexpr QByteArrayView END_OF_PAGE = "</html>";
    const qsizetype end = text.indexOf(END_OF_PAGE);
    return end >= 0 && text.contains("<html ") ? text.mid(end + END_OF_PAGE.size()) : text;
}

} // namespace

std::vector<espn::ListedLeague> espn::storedLeagues() {
    std::vector<ListedLeague> leagues;
    for (const Json& entry : elements(AccountProfile::signIns().espnLeagueListJSON)) {
        leagues.push_back(
            {toText(member(entry, "leagueId")), toText(member(entry, "league")), toText(member(entry, "team"))});
    }
    return leagues;
}

void espnAuthenitication::clear() {
    SignIn::clear();
    _attempt.cancel();
    _gap.stop();
    _retryCount = 0;
}

void espnAuthenitication::loginESPN(const QString& user, const QString& password, int dbLeagueID) {
    clear();
    _dbLeagueID = dbLeagueID;
    beginAttempt(user, password);
    attempt();
}

void espnAuthenitication::getUserCredentials() {
    Global::utility().askESPNCredentials();
}

int espnAuthenitication::sessionField(const League& slot) const {
    if (slot.isMockDraft())
        return ROOM_SESSION;
    return SESSION;
}

QString espnAuthenitication::accountCredentials() const {
    return AccountProfile::signIns().espnCredentials;
}

void espnAuthenitication::login(const Credentials& credentials, const League& slot) {
    loginESPN(credentials.user, credentials.password, slot.leagueId);
}

void espnAuthenitication::attempt() {
    const QString address = gateway::address(
        gateway::ESPN_SCRIPT, {{"r", "llist"}, {"c", encryptedCredentails()}, gateway::slotKey(_dbLeagueID)});
    _attempt = HttpClient::instance().send({.url = address, .timeout = pace::ESPN_SIGN_IN_TIMEOUT},
                                           [this](const HttpResponse& response) { onResponse(response); });
}

void espnAuthenitication::onResponse(const HttpResponse& response) {
    if (!response.ok()) {
        repeat(response.failureText);
        return;
    }
    const OrderedJson answer = gateway::decode(withoutLeadingPage(response.body)).value_or(nullptr);
    if (const auto error = gateway::errorOf(answer))
        onError(*error);
    else if (const QString session = toText(member(answer, "session")); !session.isEmpty())
        onSession(session, member(answer, "leagueList"));
    else
        repeat(RetryingRequest::UNREADABLE);
}

void espnAuthenitication::onSession(const QString& session, const OrderedJson& leagueList) {
    SiteSignIns& signIns = AccountProfile::signIns();
    signIns.espnCredentials = encryptedCredentails();
    signIns.espnLeagueListJSON = Json(leagueList);
    signIns.espnSessionID = session;
    AccountProfile::saveAccountSetup();
    acceptSession(session);
}

void espnAuthenitication::onError(const gateway::Error& error) {
    if (error.lowered() == espn::ErrorText::WRONG_PASSWORD) {
        refuse();
    } else if (error.lowered() == espn::ErrorText::TIMED_OUT || error.mayRetry) {
        repeat(error.text);
    } else {
        setScraperErrorMessage(error.text);
        giveUp(GATEWAY_ERROR, error.text);
    }
}

void espnAuthenitication::repeat(const QString& reason) {
    _gap.start(pace::GATEWAY_RETRY_GAP, [this, reason] {
        if (_retryCount >= RETRY_LIMIT) {
            giveUp(NO_CONNECTION, reason);
            return;
        }
        ++_retryCount;
        attempt();
    });
    Global::utility().reportWarning(moduleID, TRYING_AGAIN, {QString::number(_retryCount + 1)});
}

void espnAuthenitication::giveUp(int errorNumber, const QString& reason) {
    fail();
    Global::utility().reportError(moduleID, errorNumber, {reason});
}

} // namespace tessellor
