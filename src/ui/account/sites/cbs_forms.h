#pragma once

#include "ui/account/forms/league_form.h"
#include "ui/account/sites/gateway_login_form.h"
#include "ui/account/sites/site_forms.h"

namespace tessellor {

/// The bare ID in what may be the pasted address of a league's page, whose host name begins with it.
QString cleanCbsLeagueId(const QString& typed);

class CBSSessionForm final : public GatewayLoginForm {
public:
    CBSSessionForm();

private:
    void login(const Credentials& credentials) override;
};

/// Asks for a league ID, signs in to that league with the stored credentials, and then asks for the user's team.
class CBSForm final : public LeagueForm {
public:
    explicit CBSForm(CBSSessionForm& sessionForm);

    void display(const LeaguePtr& slot);
    void submit() override;

private:
    /// Hands over to the sign-in form, which comes back here.
    void askToSignIn(const LeaguePtr& slot);
    void signIn();
    void onSignInEnded();
    void loadTeams();
    void onTeamsLoaded();
    /// `isSubmitted`: the user tapped the form's button, rather than the teams arriving.
    void linkChosenTeam(bool isSubmitted);
    void onLeagueEdited() override;

    CBSSessionForm& _sessionForm;
    bool _isSignedIn = false; ///< To the league whose ID stands in the form.
    // As they came with the teams. The client forgets them when a league is loaded behind the form.
    QString _leagueName;
    QString _session;
};

class CbsForms final : public SiteForms {
public:
    CbsForms();

    void displayLeagueForm(const LeaguePtr& slot) override { _leagueForm.display(slot); }
    void askCredentials(const LeaguePtr& slot) override { _sessionForm.askCredentials(slot); }
    void changeLogin() override { _sessionForm.display(nullptr, SignInPurpose::ChangeOfLogin); }

private:
    CBSSessionForm _sessionForm;
    CBSForm _leagueForm{_sessionForm};
};

} // namespace tessellor
