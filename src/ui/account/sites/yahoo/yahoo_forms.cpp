#include "ui/account/sites/yahoo/yahoo_forms.h"

#include "league/services/global.h"
#include "league/setup/enumerations.h"
#include "platform/pacing.h"
#include "server/account_profile.h"
#include "sites/yahoo/authentication.h"
#include "sites/yahoo/client.h"
#include "startup/start_up.h"
#include "ui/shell/home_view.h"

#include <algorithm>

namespace tessellor {

namespace {

constexpr auto LIST_UPDATED = "League list updated.";
constexpr int EMPTY_LIST_REPEATS = 3;

YahooAPI& client() {
    return YahooAPI::instance();
}

bool isAuthorized() {
    return YahooAPIAuthentication::instance().isAuthenticated();
}

} // namespace

YahooAPIForm::YahooAPIForm()
    : LeagueForm(LeagueProvider::YSS, "Link a Yahoo League",
                 {.choiceLabel = "Your league", .choiceTitle = "-- Select League --", .canRefresh = true}) {}

void YahooAPIForm::display(const LeaguePtr& slot) {
    _teamWait.stop();
    begin(slot);
    if (const Json& cached = AccountProfile::signIns().YahooLeagueListJSON; cached.is_array())
        offerLeagues(yahoo::leagueListFromJson(cached));
    else
        refreshLeague();
}

void YahooAPIForm::onClosed() {
    _leagueListWait.stop();
    _teamWait.stop();
}

void YahooAPIForm::requestLeagues(int repeats) {
    msg()->showNotice("We are retrieving your league list. Please wait...");
    client().getYahooLeaguelist();
    _leagueListWait.poll(
        pace::FORM_POLL, [] { return client().hasNewLeagueList(); }, [this, repeats] { onLeagues(repeats); });
}

void YahooAPIForm::onLeagues(int repeats) {
    if (storeYahooLeagueList()) {
        offerLeagues(client().LeagueDataArray());
        return;
    }
    msg()->showNotice(LIST_UPDATED);
    if (repeats < EMPTY_LIST_REPEATS)
        _leagueListWait.start(pace::YAHOO_RETRY_GAP, [this, repeats] { requestLeagues(repeats + 1); });
    else
        Global::utility().reportError(YahooAPI::moduleID, YahooAPI::NO_LEAGUES);
}

void YahooAPIForm::offerLeagues(std::vector<yahoo::LeagueEntry> leagues) {
    _leagueList = std::move(leagues);
    std::vector<Choice> choices;
    choices.reserve(_leagueList.size());
    for (const yahoo::LeagueEntry& league : _leagueList)
        choices.push_back({league.name, league.league_key});
    offer(std::move(choices));
    msg()->showNotice(LIST_UPDATED);
}

void YahooAPIForm::submit() {
    const std::optional<Choice> choice = chosen(NameRule::FirstMatch);
    if (!choice) {
        msg()->showError("Please select your league.");
        return;
    }
    msg()->clear();
    const yahoo::LeagueEntry league = *std::ranges::find(_leagueList, choice->id, &yahoo::LeagueEntry::league_key);

    client().loadMyTeamsToDisplay(league.league_key);
    const auto linkLeague = [this, league] {
        const QString team = client().MyTeamToDisplay().value_or(yahoo::TeamEntry{}).name;
        link(league.name + ':' + Global::removeSpcialCharacters(team), league.accountString());
    };
    _teamWait.poll(
        pace::ACCOUNT_POLL, [] { return isAuthorized() && client().MyTeamToDisplay(); }, linkLeague);
}

YahooForms::YahooForms() : SiteForms(LeagueProvider::YSS) {
    _subscriptions = {
        _sessionForm.leagueChoiceWanted.connect([this](const LeaguePtr& slot) { _leagueForm.display(slot); }),
        // That is: another slot is selected, this one is emptied, or the user logs off.
        StartUp::leagueWorkEnding().connect([this] { _permissionWait.stop(); }),
    };
}

void YahooForms::displayLeagueForm(const LeaguePtr& slot) {
    if (isAuthorized())
        _leagueForm.display(slot);
    else
        _sessionForm.display(slot, YahooSessionForm::Mode::OpenLeagueForm);
}

void YahooForms::openLeague(const LeaguePtr& slot) {
    if (slot->providerLeagueID().contains(".l."))
        checkUserPermission(slot);
    else
        displayLeagueForm(slot);
}

void YahooForms::checkUserPermission(const LeaguePtr& slot) {
    if (isAuthorized()) {
        homeView().restartSeasonCalculator();
        return;
    }
    _sessionForm.display(slot);
    _permissionWait.poll(pace::ACCOUNT_POLL, isAuthorized, [] { homeView().restartSeasonCalculator(); });
}

} // namespace tessellor
