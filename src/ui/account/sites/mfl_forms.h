#pragma once

#include "platform/signal.h"
#include "ui/account/forms/credentials_form.h"
#include "ui/account/forms/league_form.h"
#include "ui/account/sites/site_forms.h"

namespace tessellor {

/// The bare ID in what may be the pasted address of a league's home page.
QString cleanMflLeagueId(const QString& typed);

/// Signs in to MyFantasyLeague, also on behalf of a lineup, a claim or a trade that the site has refused.
class MyFantasyLeagueLoginForm final : public CredentialsForm {
public:
    MyFantasyLeagueLoginForm();

    /// `menuCode` is the `PendingAction` whose sender is told how this ends.
    void displayForSend(const QString& menuCode);

private:
    SiteAuthentication& authenticator() override;
    void login(const Credentials& credentials) override;
    void onRequestEnded(bool isSignedIn) override;

    QString _menuCode;
};

/// Asks for a season and a league ID, has the league checked, and then asks for the user's franchise.
class MyFantasyLeagueForm final : public LeagueForm {
public:
    explicit MyFantasyLeagueForm(MyFantasyLeagueLoginForm& loginForm);

    void display(const LeaguePtr& slot);
    void submit() override;

private:
    QString fullLeagueId() const { return year() + '-' + leagueId(); }
    void onChecked();
    void linkFranchise(const Choice& franchise);

    MyFantasyLeagueLoginForm& _loginForm;
    QString _leagueName; ///< As checked. The client forgets it when a league is loaded behind the form.
};

class MyFantasyLeagueForms final : public SiteForms {
public:
    MyFantasyLeagueForms();

    void displayLeagueForm(const LeaguePtr& slot) override { _leagueForm.display(slot); }
    void changeLogin() override { _loginForm.display(nullptr, SignInPurpose::ChangeOfLogin); }

private:
    MyFantasyLeagueLoginForm _loginForm;
    MyFantasyLeagueForm _leagueForm{_loginForm};
    Subscription _passwordRequests;
};

} // namespace tessellor
