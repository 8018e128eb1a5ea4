/*
 * Takes a claim from the user's confirmation to the site and follows it until the site is done.
 * One timer, `_wait`, serves the opening delay, the poll for the site's answer and the gap between
 * claims, and its activity is what counts as pending. A submission loops through `sendNextClaim`,
 * `send` and `onClaimEnded` until the claims run out or one was not sent, and then ends in
 * `cancel`.
 */
#include "ui/season/waivers/waiver_requests.h"

#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "platform/pacing.h"
#include "sites/mfl/senders.h"
#include "ui/shell/home_view.h"

namespace tessellor {

namespace {

constexpr int SUBMITTED = 1;
constexpr int CONFIRM_ADD_DROP = 2;
constexpr int CONFIRM_SUBMISSION = 3;

MyFantasyLeagueSetWaiver& site() {
    return MyFantasyLeagueSetWaiver::instance();
}

} // namespace

bool WaiverRequests::isOffered() {
    return LeagueConfiguration::instance().leagueProvider() == LeagueProvider::MY_FANTASY_LEAGUE;
}

void WaiverRequests::confirmSetWaiver(const WaiverRec& move) {
    if (canSend()) {
        Global::utility().showInfo(moduleID, CONFIRM_ADD_DROP, {move.droppedName, move.name}, true,
                                   [this, move] { addAndDrop(move); });
    }
}

void WaiverRequests::confirmSubmission(std::vector<WaiverRec> claims) {
    if (canSend() && !claims.empty()) {
        Global::utility().showInfo(moduleID, CONFIRM_SUBMISSION, {}, true,
                                   [this, claims = std::move(claims)] { submit(claims); });
    }
}

void WaiverRequests::cancel() {
    _wait.stop();
    _progressRefresh.stop();
    _progress.hide();
    pendingChanged();
}

bool WaiverRequests::canSend() const {
    return isOffered() && !isPending() && !site().isSending();
}

void WaiverRequests::send(const WaiverRec& move, Task onEnded) {
    site().setWaiver(move);
    _wait.poll(
        pace::WRITE_BACK_POLL, [] { return site().waiverEnded(); }, std::move(onEnded));
}

// `canSend` is asked again because the user's answer comes later than the question, and another
// send may have begun in between.
void WaiverRequests::addAndDrop(const WaiverRec& move) {
    if (!canSend())
        return;
    send(move, [this] {
        if (site().waiverSuccessful())
            _wait.start(pace::SEASON_DRAW_TIME, [] { homeView().restartSeasonCalculator(); });
        pendingChanged();
    });
    pendingChanged();
}

void WaiverRequests::submit(const std::vector<WaiverRec>& claims) {
    if (!canSend())
        return;
    // The sends run from timers after this call has returned, so the claims are kept in the
    // object. `confirmSubmission` turns an empty list away, which keeps the first index valid and
    // the divisor in `showProgress` above zero.
    _claims = claims;
    _waiverRequestIndex = 0;
    _wereAllAccepted = true;
    _progress.start("Sending your requests");
    _wait.start(pace::SEASON_DRAW_TIME, [this] { sendNextClaim(); });
    _progressRefresh.repeat(pace::WAIVER_PROGRESS_REFRESH, [this] { showProgress(); });
    pendingChanged();
}

void WaiverRequests::sendNextClaim() {
    send(_claims[_waiverRequestIndex], [this] { onClaimEnded(); });
}

void WaiverRequests::onClaimEnded() {
    _wereAllAccepted = _wereAllAccepted && site().waiverSuccessful();
    ++_waiverRequestIndex;
    showProgress();
    // If the second of three claims is sent but refused, the index is 2 and the third still goes
    // out. `_wereAllAccepted` stays false from then on, so the closing message is left out.
    if (site().waiverSent() && _waiverRequestIndex < _claims.size())
        return _wait.start(pace::WAIVER_REQUEST_GAP, [this] { sendNextClaim(); });

    cancel();
    if (_wereAllAccepted)
        Global::utility().showInfo(moduleID, SUBMITTED);
}

void WaiverRequests::showProgress() {
    _progress.update(static_cast<double>(_waiverRequestIndex) / static_cast<double>(_claims.size()));
}

} // namespace tessellor
