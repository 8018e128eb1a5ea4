#include "ui/account/forms/provider_selection.h"

#include "league/setup/enumerations.h"
#include "server/account_profile.h"
#include "ui/account/page/account.h"
#include "ui/account/sites/league_site.h"

namespace tessellor {

ProviderSelection::ProviderSelection()
    : PopupController("Account/ProviderSelectionView", Modality::NonModal, Dismissal::BackKey),
      _userLeaving(Account::instance().userLeaving().connect([this] {
          _update.cancel();
          setPendingProvider({});
          close();
      })) {}

QVariantList ProviderSelection::sites() {
    QVariantList rows;
    for (const LeagueSite& site : leagueSites()) {
        if (LeagueProvider::LEGAL_SELECTION_VALUES.contains(site.provider))
            rows.append(site.toRow());
    }
    return rows;
}

void ProviderSelection::display(const LeaguePtr& slot) {
    _slot = slot;
    open();
    choose(AccountProfile::urlTag().host());
}

void ProviderSelection::choose(const QString& provider) {
    const LeagueSite* site = findLeagueSite(provider);
    if (!site || _update.isPending())
        return;
    if (_slot == AccountProfile::guestLeague()) {
        record(_slot, *site);
        return;
    }
    if (AccountProfile::getProvider(_slot->subscription) != SiteCode::NOT_CHOSEN) {
        close();
        return;
    }

    setPendingProvider(site->provider);
    _update = Server::instance().updateSubscriptionType(
        _slot->leagueId, AccountProfile::descriptorWithSite(_slot->subscription, site->code),
        [this, slot = _slot, site](const ReturnValue& answer) {
            setPendingProvider({});
            if (answer.succeeded())
                record(slot, *site);
        },
        [this] { setPendingProvider({}); });
}

void ProviderSelection::record(const LeaguePtr& slot, const LeagueSite& site) {
    slot->subscription = AccountProfile::descriptorWithSite(slot->subscription, site.code);
    slot->provider = site.provider;
    Account::instance().updateUI();
    // The user may have turned to another slot while the server was answering.
    if (slot != _slot)
        return;
    close();
    Account::instance().leagueProvider_changeHandler(slot);
}

void ProviderSelection::setPendingProvider(const QString& provider) {
    _pendingProvider = provider;
    emit changed();
}

} // namespace tessellor
