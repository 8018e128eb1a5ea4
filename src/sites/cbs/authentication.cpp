/*
 * Asks the gateway for a CBS session and repeats the request until there is a session, a final
 * error or no repeat left. Each attempt starts a patience timer; when that runs out, a further
 * attempt is sent while the earlier requests stay open, and any of them can still bring the
 * session. Both kinds of repeat go through one function and one pause, but each has a count of its
 * own.
 */
#include "sites/cbs/authentication.h"

#include "platform/coerce.h"
#include "platform/json.h"
#include "platform/pacing.h"
#include "server/account_profile.h"
#include "sites/cbs/error_texts.h"
#include "sites/gateway/protocol.h"

namespace tessellor {
namespace {

constexpr int MAX_PASSWORD_LENGTH = 12;
// Repeats come on top of the first attempt, so 21 of them allow 22 attempts in a row.
constexpr int TRANSPORT_REPEATS = 21;
constexpr int TIME_OUT_REPEATS = 5;

enum Message { NO_CONNECTION = 1, GATEWAY_ERROR = 2, TRYING_AGAIN = 3, LEAGUE_EXPIRED = 4, NO_ANSWER = 10 };

void warnOfRepeat(int repeatsMade) {
    Global::utility().reportWarning(CBSSSAuthentication::moduleID, TRYING_AGAIN, {QString::number(repeatsMade + 1)});
}

} // namespace

void CBSSSAuthentication::clear() {
    SignIn::clear();
    stop();
    _retryCount = 0;
    _forcedRetryCount = 0;
}

void CBSSSAuthentication::loginCBS(const QString& user, const QString& password, const QString& leagueID,
                                   int dbLeagueID) {
    clear();
    _leagueID = leagueID;
    _dbLeagueID = dbLeagueID;
    beginAttempt(user, password.left(MAX_PASSWORD_LENGTH));
    attempt();
}

void CBSSSAuthentication::getUserCredentials() {
    Global::utility().askCredentials();
}

QString CBSSSAuthentication::accountCredentials() const {
    return AccountProfile::signIns().cbsCredentials;
}

void CBSSSAuthentication::login(const Credentials& credentials, const League& slot) {
    loginCBS(credentials.user, credentials.password, slot.accountNum.isEmpty() ? NO_LEAGUE : slot.providerLeagueID(),
             slot.leagueId);
}

void CBSSSAuthentication::attempt() {
    const gateway::Key operation{"r", "download"};
    const gateway::Key league{"l", _leagueID};
    const gateway::Key slot = gateway::slotKey(_dbLeagueID);
    const QString address =
        AccountProfile::isDeveloperMode()
            ? gateway::snapshotAddress({operation, league, slot})
            : gateway::address(gateway::CBS_SCRIPT, {operation, {"c", encryptedCredentails()}, league, slot});

    // The request outlasts all the forced time-outs that can follow it.
    const Millis patience = pace::CBS_SIGN_IN_TIMEOUT;
    // Attempts are numbered from 1, so this one is the latest as long as the list is no longer
    // than its number.
    const std::size_t number = _attempts.size() + 1;
    _attempts.push_back(HttpClient::instance().send(
        {.url = address, .timeout = patience * (TIME_OUT_REPEATS + 2)}, [this, number](const HttpResponse& response) {
            // Once the patience has run out, the forced time-out has already arranged the next
            // attempt, and a failure of this request must not arrange another.
            onResponse(response, number == _attempts.size() && _patience.isActive());
        }));
    _patience.start(patience, [this] { onForcedTimeOut(); });
}

// An error or a session counts from any attempt, but an answer with neither, such as a failed
// request, leads to a repeat only if it is from the latest.
void CBSSSAuthentication::onResponse(const HttpResponse& response, bool isLatest) {
    const OrderedJson answer = response.ok() ? gateway::decode(response.body).value_or(nullptr) : OrderedJson();
    if (const auto error = gateway::errorOf(answer))
        onError(*error);
    else if (const QString session = toText(member(answer, "session")); !session.isEmpty())
        onSession(session);
    else if (isLatest)
        repeat(_retryCount, TRANSPORT_REPEATS, NO_CONNECTION);
}

void CBSSSAuthentication::onSession(const QString& session) {
    stop();
    acceptSession(session);
    AccountProfile::signIns().cbsSessionID = session;
    // Saved together with the session that they gave: `CBSSS::begin` compares a slot's credentials
    // with these to tell whether they are new.
    AccountProfile::signIns().cbsCredentials = encryptedCredentails();
    AccountProfile::saveAccountSetup();
}

void CBSSSAuthentication::onError(const gateway::Error& error) {
    const QString text = error.lowered();
    if (text == cbs::ErrorText::TIMED_OUT) {
        warnOfRepeat(_retryCount);
        // Shares its count with the transport failures but has the lower limit: after 5 repeats of
        // either sort, a time-out of the gateway leads to giving up, while a transport failure may
        // go on to 21.
        repeat(_retryCount, TIME_OUT_REPEATS, NO_CONNECTION);
    } else if (text == cbs::ErrorText::WRONG_PASSWORD) {
        stop();
        refuse();
    } else if (text == cbs::ErrorText::LEAGUE_EXPIRED) {
        giveUp(LEAGUE_EXPIRED);
    } else {
        setScraperErrorMessage(text);
        giveUp(GATEWAY_ERROR, {text});
    }
}

void CBSSSAuthentication::onForcedTimeOut() {
    warnOfRepeat(_forcedRetryCount);
    repeat(_forcedRetryCount, TIME_OUT_REPEATS, NO_ANSWER);
}

/// `count` is one of the two counts. A repeat of one kind starts the other's afresh.
void CBSSSAuthentication::repeat(int& count, int limit, int errorNumber) {
    _patience.stop();
    // The limit is checked only after the pause, so a session that arrives late from an earlier
    // attempt still wins, even after the last repeat.
    _gap.start(pace::GATEWAY_RETRY_GAP, [this, &count, limit, errorNumber] {
        // Read before both counts are set to 0, because `count` refers to one of them. With 3
        // transport repeats made, both drop to 0 and `_retryCount` then becomes 4.
        const int repeatsMade = count;
        if (repeatsMade >= limit) {
            giveUp(errorNumber);
            return;
        }
        _retryCount = 0;
        _forcedRetryCount = 0;
        count = repeatsMade + 1;
        attempt();
    });
}

void CBSSSAuthentication::giveUp(int errorNumber, const QStringList& params) {
    stop();
    fail();
    Global::utility().reportError(moduleID, errorNumber, params);
}

void CBSSSAuthentication::stop() {
    // Emptying the list also makes the numbering of attempts start at 1 again.
    _attempts.clear();
    _patience.stop();
    _gap.stop();
}

} // namespace tessellor
