#pragma once

#include "ui/account/forms/credentials_form.h"

namespace tessellor {

namespace gateway {
class SignIn;
}

/// The sign-in form of a site behind the gateway, whose loads watch the same sign-in as the form does.
class GatewayLoginForm : public CredentialsForm {
public:
    /// A load needs a sign-in, for the first time or because the one just tried here was refused.
    void askCredentials(const LeaguePtr& slot);

protected:
    GatewayLoginForm(const QString& provider, QString title, Manner manner, gateway::SignIn& signIn);

    /// 0 for a change of login.
    int dbLeagueID() const { return slot() ? slot()->leagueId : 0; }

private:
    SiteAuthentication& authenticator() override;
    void onRequestEnded(bool isSignedIn) override;

    gateway::SignIn& _signIn;
};

} // namespace tessellor
