#pragma once

#include "sites/espn/authentication.h"
#include "ui/account/forms/league_form.h"
#include "ui/account/sites/gateway_login_form.h"
#include "ui/account/sites/site_forms.h"

namespace tessellor {

class ESPNLoginForm final : public GatewayLoginForm {
public:
    ESPNLoginForm();

private:
    void login(const Credentials& credentials) override;
};

/// Offers the leagues that came with the user's last ESPN sign-in. Each names his team too.
class ESPNForm final : public LeagueForm {
public:
    explicit ESPNForm(ESPNLoginForm& loginForm);

    void display(const LeaguePtr& slot);
    /// Signs in again, which is how the list is fetched.
    void refreshLeague() override;
    void submit() override;

private:
    /// Hands over to the sign-in form, which comes back here.
    void askToSignIn(const LeaguePtr& slot);
    void onFetched();
    void offerStoredLeagues();

    ESPNLoginForm& _loginForm;
    std::vector<espn::ListedLeague> _leagues;
};

class EspnForms final : public SiteForms {
public:
    EspnForms();

    void displayLeagueForm(const LeaguePtr& slot) override { _leagueForm.display(slot); }
    void askCredentials(const LeaguePtr& slot) override { _loginForm.askCredentials(slot); }
    void changeLogin() override { _loginForm.display(nullptr, SignInPurpose::ChangeOfLogin); }

private:
    ESPNLoginForm _loginForm;
    ESPNForm _leagueForm{_loginForm};
};

} // namespace tessellor
