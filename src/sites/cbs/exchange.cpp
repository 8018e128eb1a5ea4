/*
 * Runs requests to the gateway and decides what follows each outcome. `begin` has to come first,
 * because failures call the purpose's `onFailed` without testing it. A payload goes to the
 * request's own callback, transport failures are repeated up to its limit, and an error answer
 * goes to `ShowError`, which signs in again, hands over or gives up.
 */
#include "sites/cbs/exchange.h"

#include "league/services/global.h"
#include "platform/pacing.h"
#include "platform/settings.h"
#include "server/account_profile.h"
#include "sites/cbs/authentication.h"
#include "sites/cbs/error_texts.h"

#include <QRegularExpression>

namespace tessellor::cbs {
namespace {

/// Where owners meet to form a league; there is no league behind it.
bool isMeetingPlace(const QString& leagueID) {
    return leagueID.contains("freemeeting") || leagueID.contains("goldmeeting");
}

// The texts are matched in lower case, as `lowered` delivers them. The meeting-place case must
// precede the general one.
void reportGatewayError(const QString& text, const QString& leagueID) {
    if (text == ErrorText::NO_ACCESS && isMeetingPlace(leagueID))
        Global::utility().reportWarning(MODULE_ID, MEETING_PLACE);
    else if (text == ErrorText::NO_ACCESS)
        reportNoAccess(leagueID);
    else if (text == ErrorText::LEAGUE_EXPIRED)
        Global::utility().reportError(MODULE_ID, LEAGUE_EXPIRED);
    else
        Global::utility().reportError(MODULE_ID, GATEWAY_ERROR, {text});
}

} // namespace

QString leagueHomePage(const QString& leagueID) {
    // `\z`, unlike `$`, does not match before a final line break, so an ID ending in one also gets
    // the site's own page.
    static const QRegularExpression hostLabel(R"(\A[A-Za-z0-9-]+\z)");
    const QString& domain = Settings::instance().text("cbs/footballDomain");
    return "https://" + (hostLabel.match(leagueID).hasMatch() ? leagueID + '.' + domain : domain) + '/';
}

void reportNoAccess(const QString& leagueID) {
    const QString user = Global::decodeCredentials(AccountProfile::signIns().cbsCredentials).user;
    Global::utility().reportError(MODULE_ID, NO_LEAGUE_ACCESS, {leagueID, user}, {leagueHomePage(leagueID), user});
}

Exchange::Exchange() : _signInWait(CBSSSAuthentication::instance()) {}

void Exchange::begin(Purpose purpose) {
    _request.cancel();
    _purpose = std::move(purpose);
    // `purpose` has been moved from by now, so its parts are read from `_purpose`.
    _signInWait.prepare(_purpose.slot, _purpose.onFailed);
}

void Exchange::send(Request request) {
    // A new request gets its full number of repeats, whereas `retry` goes on counting.
    _request.resetRetryCount();
    _request.send(gateway::stepFor({
        .address = request.address,
        .onPayload =
            [this, onPayload = request.onPayload](const OrderedJson& payload, const QByteArray& text) {
                // A payload shows that the session works, so the renewals counted so far are
                // forgotten.
                _signInWait.resetRenewals();
                onPayload(payload, text);
                return true;
            },
        .onError = [this, request](const gateway::Error& error) { ShowError(error, request); },
        .retry = {request.repeats, pace::GATEWAY_RETRY_GAP},
        .giveUp =
            [this, report = request.report](const RetryingRequest::Failure& failure) {
                _purpose.onFailed();
                report(gateway::maskedText(failure, gateway::CBS_SCRIPT));
            },
    }));
}

void Exchange::signInAndSend(Request request) {
    _signInWait.signIn(sendOnceSignedIn(std::move(request)));
}

void Exchange::cancel() {
    _request.cancel();
    _signInWait.cancel();
}

bool Exchange::retry(int repeats) {
    return _request.retry({repeats, pace::GATEWAY_RETRY_GAP});
}

void Exchange::ShowError(const gateway::Error& error, const Request& request) {
    if (_purpose.onError)
        _purpose.onError(error);

    const QString text = error.lowered();
    if (text == ErrorText::WRONG_PASSWORD) {
        _signInWait.askForCredentials(sendOnceSignedIn(request));
        return;
    }
    if (text == ErrorText::INVALID_SESSION || text == ErrorText::TIMED_OUT) {
        // When this returns false, control leaves the chain and the error is reported below.
        if (_signInWait.renewSession(sendOnceSignedIn(request)))
            return;
    } else if (_purpose.onUnknownError && text != ErrorText::NO_ACCESS && text != ErrorText::LEAGUE_EXPIRED) {
        // `onFailed` is not called on this path, so ending the purpose is left to
        // `onUnknownError`.
        _purpose.onUnknownError();
        return;
    }
    _purpose.onFailed();
    reportGatewayError(text, _purpose.leagueID);
}

Task Exchange::sendOnceSignedIn(Request request) {
    return [this, request = std::move(request)] {
        // This runs before `send`, so that an `address` which reads the session finds the new one.
        if (_purpose.onSignedIn)
            _purpose.onSignedIn();
        send(request);
    };
}

} // namespace tessellor::cbs
