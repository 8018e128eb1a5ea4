#pragma once

#include "platform/signal.h"
#include "platform/timer.h"
#include "sites/yahoo/answers.h"
#include "ui/account/forms/league_form.h"
#include "ui/account/sites/site_forms.h"
#include "ui/account/sites/yahoo/yahoo_session_form.h"

#include <vector>

namespace tessellor {

/// Offers the user's Yahoo leagues, and finds his team in the one that he picks. Submit stays enabled throughout, since
/// a request for the team is not repeated after a new sign-in.
class YahooAPIForm final : public LeagueForm {
public:
    YahooAPIForm();

    /// Yahoo must be authorised.
    void display(const LeaguePtr& slot);
    void refreshLeague() override { requestLeagues(0); }
    void submit() override;

private:
    void onClosed() override;
    /// `repeats` counts the empty answers so far.
    void requestLeagues(int repeats);
    void onLeagues(int repeats);
    void offerLeagues(std::vector<yahoo::LeagueEntry> leagues);

    std::vector<yahoo::LeagueEntry> _leagueList;
    Timer _leagueListWait;
    Timer _teamWait;
};

/// Nothing of Yahoo's can be read without an authorisation, which lasts for the run at most. So every way into a Yahoo
/// league leads through the session form when there is none.
class YahooForms final : public SiteForms {
public:
    YahooForms();

    void displayLeagueForm(const LeaguePtr& slot) override;
    void openLeague(const LeaguePtr& slot) override;
    void onLeagueStored(const LeaguePtr& slot) override { checkUserPermission(slot); }
    void askCredentials(const LeaguePtr& slot) override { _sessionForm.display(slot); }
    void changeLogin() override { _sessionForm.display(nullptr, YahooSessionForm::Mode::ChangeLogin); }

private:
    /// Loads the selected slot as soon as Yahoo is authorised.
    void checkUserPermission(const LeaguePtr& slot);

    YahooSessionForm _sessionForm;
    YahooAPIForm _leagueForm;
    Timer _permissionWait;
    std::vector<Subscription> _subscriptions;
};

} // namespace tessellor
