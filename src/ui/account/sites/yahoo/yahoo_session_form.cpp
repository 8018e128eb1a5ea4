#include "ui/account/sites/yahoo/yahoo_session_form.h"

#include "league/services/global.h"
#include "league/setup/enumerations.h"
#include "platform/pacing.h"
#include "server/account_profile.h"
#include "sites/yahoo/authentication.h"
#include "sites/yahoo/client.h"
#include "ui/account/page/account.h"
#include "ui/account/sites/league_site.h"
#include "ui/account/sites/yahoo/yahoo_web_view.h"

namespace tessellor {

namespace {

YahooAPIAuthentication& authentication() {
    return YahooAPIAuthentication::instance();
}

} // namespace

QString yahooSessionExplanation(const QString& errorCode) {
    const QString ifSlow =
        "If Yahoo's sign-in page takes more than 30 seconds to load, close it and tap Authenticate Now "
        "again.";
    if (errorCode == YahooAuthenticationError::TOKEN_EXPIRED || errorCode == YahooAuthenticationError::WRONG_LEAGUE)
        return "Your Yahoo authentication has either timed out or failed, so you must authenticate again. " + ifSlow +
               " If it fails again, Yahoo is probably under peak load, and you should try again at a different time.";
    return "For successful Yahoo authentication you must:\n - sign in on Yahoo's page with the account that holds your "
           "league\n - not stay signed in there to a different Yahoo account\n\n" +
           ifSlow;
}

bool storeYahooLeagueList() {
    const std::vector<yahoo::LeagueEntry>& leagues = YahooAPI::instance().LeagueDataArray();
    if (leagues.empty())
        return false;
    AccountProfile::signIns().YahooLeagueListJSON = yahoo::leagueListToJson(leagues, yahoo::Numbering::FromOne);
    AccountProfile::saveAccountSetup();
    return true;
}

YahooSessionForm::YahooSessionForm()
    : PopupController("Account/YahooSessionView", Modality::Modal, Dismissal::BackKey),
      _userLeaving(Account::instance().userLeaving().connect([this] {
          _leagueListWait.stop();
          _league.reset();
          close();
      })) {}

QVariantMap YahooSessionForm::site() {
    return findLeagueSite(LeagueProvider::YSS)->toRow();
}

void YahooSessionForm::display(const LeaguePtr& slot, Mode mode) {
    // A request that fails while the user is signing in must not push this form in front of him.
    if (_webView && _webView->isOpen())
        return;
    _league = slot;
    _mode = mode;
    _msg = yahooSessionExplanation(authentication().AuthenticationErrorCode());
    emit changed();
    open();
    if (mode == Mode::ChangeLogin)
        _authorizationWait.stop();
    else
        awaitAuthorization();
}

void YahooSessionForm::authenticate() {
    if (_mode == Mode::ChangeLogin) {
        YahooAPI::instance().abandonSignIn();
        authentication().setIsAuthenticated(false);
        awaitAuthorization();
    }
    if (!authentication().isAuthenticated())
        callYahooAPI();
}

void YahooSessionForm::callYahooAPI() {
    _webView = &showPopup<YahooAuthenticationStageWebView>();
}

void YahooSessionForm::dismiss() {
    close();
    if (!authentication().isAuthenticated())
        YahooAPI::instance().abandonSignIn();
}

void YahooSessionForm::awaitAuthorization() {
    _authorizationWait.poll(
        pace::ACCOUNT_POLL, [] { return authentication().isAuthenticated(); }, [this] { onAuthorized(); });
}

void YahooSessionForm::onAuthorized() {
    if (_mode == Mode::ChangeLogin) {
        replaceLeagueList();
        return;
    }
    close();
    if (_mode == Mode::OpenLeagueForm)
        leagueChoiceWanted(LeaguePtr(_league));
}

void YahooSessionForm::replaceLeagueList() {
    YahooAPI::instance().getYahooLeaguelist();
    const auto onAnswer = [this] {
        if (!storeYahooLeagueList())
            Global::utility().reportError(YahooAPI::moduleID, YahooAPI::NO_LEAGUES);
        else if (_mode == Mode::ChangeLogin)
            close();
    };
    _leagueListWait.poll(
        pace::FORM_POLL, [] { return YahooAPI::instance().hasNewLeagueList(); }, onAnswer);
}

} // namespace tessellor
