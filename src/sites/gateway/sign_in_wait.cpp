#include "sites/gateway/sign_in_wait.h"

#include "platform/pacing.h"
#include "server/account_profile.h"
#include "sites/account_string.h"
#include "sites/gateway/sign_in.h"
#include "sites/site_clients.h"

namespace tessellor::gateway {

LeaguePtr slotWithId(int dbLeagueID, const QString& accountNum) {
    if (LeaguePtr selected = AccountProfile::selectedLeague(); selected && selected->leagueId == dbLeagueID)
        return selected;
    if (LeaguePtr slot = AccountProfile::getLeagueByDBLeagueId(dbLeagueID))
        return slot;
    return std::make_shared<League>(League{.leagueId = dbLeagueID, .accountNum = accountNum});
}

LeaguePtr slotWithoutLeague(int dbLeagueID) {
    return std::make_shared<League>(League{.leagueId = dbLeagueID});
}

void SignInWait::prepare(LeaguePtr slot, Task onFailed) {
    cancel();
    _slot = std::move(slot);
    _onFailed = std::move(onFailed);
}

void SignInWait::cancel() {
    _timer.stop();
    resetRenewals();
    if (_signIn.generation() == _ownSignIn && _signIn.isUnderWay())
        _signIn.abandon();
}

void SignInWait::signIn(Task next) {
    _signIn.clear();
    loadFunctionOnAuthenticationPassed(std::move(next));
    _signIn.authentication(*_slot);
    _ownSignIn = _signIn.generation();
}

bool SignInWait::renewSession(Task next) {
    if (_renewals >= RENEWAL_LIMIT)
        return false;
    if (++_renewals == 1)
        signIn(std::move(next));
    else
        _timer.start(pace::GATEWAY_RETRY_GAP, [this, next = std::move(next)] { signIn(next); });
    return true;
}

void SignInWait::askForCredentials(Task next) {
    _signIn.clear();
    loadFunctionOnAuthenticationPassed(std::move(next));
    _signIn.getUserCredentials();
}

void SignInWait::loadFunctionOnAuthenticationPassed(Task next) {
    const auto isDecided = [this] { return _signIn.AuthenticationResult() != SignInResult::Pending; };
    _timer.poll(pace::GATEWAY_SIGN_IN_POLL, isDecided, [this, next = std::move(next)] {
        if (_signIn.AuthenticationResult() == SignInResult::SignedIn) {
            storeInSlot();
            next();
        } else if (_signIn.wasRefused()) {
            askForCredentials(next);
        } else {
            if (_signIn.wasDeclined())
                SiteClients::instance().signInDeclined();
            _onFailed();
        }
    });
}

void SignInWait::storeInSlot() {
    if (const bool isLinked = !_slot->accountNum.isEmpty() && !_slot->provider.isEmpty(); !isLinked)
        return;
    AccountString account(_slot->accountNum);
    const int field = _signIn.sessionField(*_slot);
    account.setField(field, _signIn.SessionID());
    account.setField(field + 1, _signIn.encryptedCredentails());
    _slot->accountNum = account.toString();
    AccountProfile::storeLeague(*_slot);
}

} // namespace tessellor::gateway
