#include "ui/account/sites/gateway_login_form.h"

#include "sites/gateway/sign_in.h"

namespace tessellor {

GatewayLoginForm::GatewayLoginForm(const QString& provider, QString title, Manner manner, gateway::SignIn& signIn)
    : CredentialsForm(provider, std::move(title), manner), _signIn(signIn) {}

void GatewayLoginForm::askCredentials(const LeaguePtr& slot) {
    if (!isOpen() || !isRequestOpen()) {
        display(slot, SignInPurpose::CredentialsRequest);
    } else if (isWaiting()) {
        // The load saw the refusal first, and has cleared it.
        stopWaiting();
        showFailure(true);
    }
}

SiteAuthentication& GatewayLoginForm::authenticator() {
    return _signIn;
}

void GatewayLoginForm::onRequestEnded(bool isSignedIn) {
    if (!isSignedIn)
        _signIn.onFormClosed();
}

} // namespace tessellor
