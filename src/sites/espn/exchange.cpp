/*
 * Carries requests to the gateway and chooses what follows each outcome: accept the payload, send
 * again, sign in anew or give up. `begin` comes first, because it stores the purpose whose
 * callbacks the later steps run. Errors that the gateway reports go through `showError`, while
 * transport faults go straight to `repeat`.
 */
#include "sites/espn/exchange.h"

#include "league/services/global.h"
#include "platform/pacing.h"
#include "sites/espn/authentication.h"
#include "sites/espn/error_texts.h"

namespace tessellor::espn {
namespace {

bool isSessionLost(const QString& text) {
    return text == ErrorText::SESSION_EXPIRED || text == ErrorText::INVALID_SESSION ||
           text.indexOf(ErrorText::FOREIGN_COOKIES) > 0;
}

} // namespace

Repeats Repeats::ofTimeOuts() {
    return {.areAnnounced = true, .report = [](const QString& reason) {
                Global::utility().reportError(MODULE_ID, NO_CONNECTION, {QString(Global::SPORT).toUpper(), reason});
            }};
}

Repeats Repeats::endingIn(Message error) {
    return {.report = [error](const QString& reason) { Global::utility().reportError(MODULE_ID, error, {reason}); }};
}

Exchange::Exchange() : _signInWait(espnAuthenitication::instance()) {}

void Exchange::begin(Purpose purpose) {
    // Stops the old run before the purpose changes, or a late step of it would call the new
    // purpose's callbacks.
    cancel();
    _purpose = std::move(purpose);
    _signInWait.prepare(_purpose.slot, _purpose.onFailed);
}

void Exchange::send(const Request& request) {
    // A fresh `send` gets the full number of repeats. Those that `repeat` starts use `resend` and
    // so keep the counts.
    _announcedRepeats = 0;
    _silentRepeats = 0;
    _request.send(gateway::stepFor({
        .address = request.address,
        .onPayload =
            [this, onPayload = request.onPayload](const OrderedJson& payload, const QByteArray& text) {
                if (onPayload(payload, text))
                    _signInWait.resetRenewals();
                // True even for a payload that fell short, since its handler has already called
                // `repeat`.
                return true;
            },
        .onError = [this, request](const gateway::Error& error) { showError(error, request); },
        .retry = {},
        .giveUp = [this, onFault = request.onFault](
                      const RetryingRequest::Failure& failure) { repeat(onFault, failure.text()); },
        .timeout = request.timeout,
    }));
}

void Exchange::sendLater(Millis delay, Request request) {
    _pause.start(delay, [this, request = std::move(request)] { send(request); });
}

void Exchange::signInAndSend(Request request) {
    _signInWait.signIn(sendOnceSignedIn(std::move(request)));
}

void Exchange::repeat(const Repeats& repeats, const QString& reason) {
    int& count = repeats.areAnnounced ? _announcedRepeats : _silentRepeats;
    const int attempt = count + 1;
    // With a limit of 5, failures one to five send again and the sixth gives up after the same
    // pause. Without a report the count is not even raised, so the repeats go on.
    if (repeats.report && ++count > RETRY_LIMIT)
        _pause.start(pace::GATEWAY_RETRY_GAP, [this, repeats, reason] { giveUp(repeats, reason); });
    else
        _request.resend(pace::GATEWAY_RETRY_GAP);
    if (repeats.areAnnounced)
        Global::utility().reportWarning(MODULE_ID, TRYING_AGAIN, {QString::number(attempt)});
}

void Exchange::cancel() {
    _request.cancel();
    _signInWait.cancel();
    _pause.stop();
}

void Exchange::showError(const gateway::Error& error, const Request& request) {
    const QString text = error.lowered();
    const Repeats plain = Repeats::endingIn(_purpose.error);
    if (text == ErrorText::TIMED_OUT) {
        // A room counts its time-outs silently and ends with the purpose's own error, not with the
        // one for a lost connection.
        repeat(_purpose.isRoom ? plain : Repeats::ofTimeOuts(), text);
    } else if (isSessionLost(text)) {
        if (!_signInWait.renewSession(sendOnceSignedIn(request)))
            giveUp(plain, text);
    } else if (text == ErrorText::WRONG_PASSWORD) {
        _signInWait.askForCredentials(sendOnceSignedIn(request));
    } else if (text == ErrorText::DRAFT_UNAVAILABLE) {
        _signInWait.resetRenewals();
        _purpose.onDraftUnavailable();
        // This goes through `send`, which clears the counts, so waiting for the draft never uses
        // up the repeats.
        sendLater(pace::ESPN_DRAFT_UNAVAILABLE_GAP, request);
    } else if (error.mayRetry && !_purpose.isRoom) {
        repeat(Repeats::ofTimeOuts(), text);
    } else {
        giveUp(plain, text);
    }
}

// `report` is called unchecked, so it must be set: `repeat` comes here only with one, and
// `showError` passes `endingIn`, which has one.
void Exchange::giveUp(const Repeats& repeats, const QString& reason) const {
    _purpose.onFailed();
    repeats.report(reason);
}

Task Exchange::sendOnceSignedIn(Request request) {
    // The request is copied into the task, which may run long after the caller's own has gone.
    return [this, request = std::move(request)] {
        _purpose.onSignedIn();
        send(request);
    };
}

} // namespace tessellor::espn
