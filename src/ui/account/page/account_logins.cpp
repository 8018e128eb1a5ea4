#include "ui/account/page/account_logins.h"

#include "league/setup/enumerations.h"
#include "server/account_profile.h"
#include "ui/account/page/account.h"
#include "ui/account/sites/league_site.h"
#include "ui/account/sites/site_forms.h"

namespace tessellor {

namespace {

/// What to say under the site's name; nothing when no sign-in is stored.
std::optional<QString> describeSignIn(const LeagueSite& site) {
    const SiteSignIns& signIns = AccountProfile::signIns();
    if (site.credentials) {
        const QString& credentials = signIns.*site.credentials;
        if (credentials.isEmpty())
            return std::nullopt;
        return "username: " + Global::decodeCredentials(credentials).user;
    }
    // Yahoo never tells us the user's name: the list of leagues is all that a sign-in leaves.
    const Json& leagues = signIns.YahooLeagueListJSON;
    if (leagues.is_null() || leagues == Json(""))
        return std::nullopt;
    return QString();
}

} // namespace

AccountLogins::AccountLogins() : PopupController("Account/AccountLoginsView", Modality::Modal, Dismissal::BackKey) {
    for (const QString& provider : hostSites()) {
        const LeagueSite& site = *findLeagueSite(provider);
        const bool staysOpen = provider == LeagueProvider::CBS || provider == LeagueProvider::MY_FANTASY_LEAGUE;
        if (const std::optional<QString> detail = describeSignIn(site))
            _panels.append(QVariantMap{{"site", site.toRow()}, {"detail", *detail}, {"staysOpen", staysOpen}});
    }
}

void AccountLogins::changeLogin(const QString& provider) {
    if (SiteForms* forms = Account::instance().formsOf(provider))
        forms->changeLogin();
}

} // namespace tessellor
