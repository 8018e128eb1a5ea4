#include "ui/account/sites/espn_forms.h"

#include "league/setup/enumerations.h"
#include "server/account_profile.h"

#include <algorithm>

namespace tessellor {

namespace {

constexpr int SIGN_IN_FAILED = 2;

constexpr auto NO_LEAGUES = "ESPN lists no league of yours for this sign-in. Once you have joined one there, refresh "
                            "the list.";

} // namespace

ESPNLoginForm::ESPNLoginForm()
    : GatewayLoginForm(LeagueProvider::ESPNSS, "Submit ESPN credentials", Manner::Talkative,
                       espnAuthenitication::instance()) {}

void ESPNLoginForm::login(const Credentials& credentials) {
    espnAuthenitication::instance().loginESPN(credentials.user, credentials.password, dbLeagueID());
}

ESPNForm::ESPNForm(ESPNLoginForm& loginForm)
    : LeagueForm(LeagueProvider::ESPNSS, "Link an ESPN League",
                 {.choiceLabel = "Your league",
                  .choiceTitle = "Select Your League",
                  .canRefresh = true,
                  .noChoices = NO_LEAGUES}),
      _loginForm(loginForm) {}

void ESPNForm::display(const LeaguePtr& slot) {
    const SiteSignIns& signIns = AccountProfile::signIns();
    const bool hasList = !signIns.espnLeagueListJSON.is_null();
    if (!hasList && signIns.espnCredentials.isEmpty()) {
        askToSignIn(slot);
        return;
    }
    begin(slot);
    offerStoredLeagues();
    if (!hasList)
        refreshLeague();
    else if (_leagues.empty())
        msg()->showNotice(NO_LEAGUES);
}

void ESPNForm::askToSignIn(const LeaguePtr& slot) {
    withdraw();
    _loginForm.display(slot, SignInPurpose::Linking);
}

void ESPNForm::refreshLeague() {
    espnAuthenitication& authenticator = espnAuthenitication::instance();
    msg()->showNotice("We are retrieving your league list. Please wait...");
    authenticator.clear();
    authenticator.authentication(*slot());
    await([&authenticator] { return authenticator.AuthenticationResult() != SignInResult::Pending; },
          [this] { onFetched(); });
}

void ESPNForm::onFetched() {
    const espnAuthenitication& authenticator = espnAuthenitication::instance();
    const bool isSignedIn = authenticator.AuthenticationResult() == SignInResult::SignedIn;
    setSubmitLocked(!isSignedIn);
    if (isSignedIn) {
        offerStoredLeagues();
        msg()->showNotice(_leagues.empty() ? NO_LEAGUES : "League list updated.");
    } else if (authenticator.wasRefused()) {
        askToSignIn(slot());
    } else {
        Global::utility().reportError(espnAuthenitication::moduleID, SIGN_IN_FAILED);
    }
}

void ESPNForm::offerStoredLeagues() {
    _leagues = espn::storedLeagues();
    std::vector<Choice> choices;
    choices.reserve(_leagues.size());
    for (const espn::ListedLeague& entry : _leagues)
        choices.push_back({entry.league, entry.leagueId});
    offer(std::move(choices));
}

void ESPNForm::submit() {
    const std::optional<Choice> choice = chosen(NameRule::LastMatch);
    if (!choice) {
        msg()->showError("Please select your league.");
        return;
    }
    const espn::ListedLeague& entry = *std::ranges::find(_leagues, choice->id, &espn::ListedLeague::leagueId);
    const SiteSignIns& signIns = AccountProfile::signIns();
    link(entry.league + ':' + entry.team,
         QStringList{entry.leagueId, signIns.espnSessionID, signIns.espnCredentials}.join(':'));
}

EspnForms::EspnForms() : SiteForms(LeagueProvider::ESPNSS) {}

} // namespace tessellor
