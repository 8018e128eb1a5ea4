#include "sites/gateway/sign_in.h"

#include "server/account_profile.h"
#include "sites/account_string.h"

namespace tessellor::gateway {

SignIn::SignIn() : _signOff(AccountProfile::cleared().connect([this] { clear(); })) {}

void SignIn::clear() {
    SiteAuthentication::clear();
    _isStarted = false;
    _wasDeclined = false;
    ++_generation;
    _session.clear();
    _credentials.clear();
}

void SignIn::authentication(const League& slot) {
    QString credentials = AccountString(slot.accountNum).value(sessionField(slot) + 1);
    if (credentials.isEmpty())
        credentials = accountCredentials();
    if (credentials.isEmpty())
        getUserCredentials();
    else
        login(Global::decodeCredentials(credentials), slot);
}

void SignIn::onFormClosed() {
    if (!isUnderWay() && AuthenticationResult() != SignInResult::SignedIn) {
        fail();
        _wasDeclined = true;
    }
}

void SignIn::abandon() {
    clear();
    fail();
}

void SignIn::beginAttempt(const QString& user, const QString& password) {
    begin();
    _isStarted = true;
    _wasDeclined = false;
    _credentials = Global::encodeCredentials(user, password);
}

void SignIn::acceptSession(const QString& session) {
    _session = session;
    succeed();
    Global::utility().hideError();
}

} // namespace tessellor::gateway
