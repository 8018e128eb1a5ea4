#include "league/setup/enumerations.h"
#include "server/account_profile.h"
#include "server/server_synchronization.h"
#include "startup/start_up.h"
#include "ui/account/forms/provider_selection.h"
#include "ui/account/page/account.h"
#include "ui/account/sites/site_forms.h"
#include "ui/dialogs/alert_box.h"
#include "ui/shell/home_view.h"

#include <algorithm>

namespace tessellor {

namespace {

bool isComplete(const League& slot) {
    return !slot.name.isEmpty() && !slot.provider.isEmpty() && !slot.accountNum.isEmpty();
}

/// Asked when the bin of a slot that holds a league is tapped.
QString reenterQuestion(const League& slot) {
    const QString question = "Confirm to empty this slot: what it holds of " + slot.name.section(':', 0, 0) +
                             " is deleted, and you can link another league to it.";
    if (slot.kind() == SlotKind::TeamRating)
        return question;
    const int left = slot.deletesAllowed;
    return question + " You are allowed to do this up to three times. You currently have " + QString::number(left) +
           (left == 1 ? " re-enter" : " re-enters") + " remaining.";
}

/// Said instead of the question once the slot's re-enters are used up.
QString noReentersText(const League& slot) {
    return "This slot has used its three re-enters, so it keeps " + slot.name.section(':', 0, 0) +
           ". To link another league, add one.";
}

/// A team-rating slot is emptied at no cost, and so is every slot of a user with the developer role.
bool spendsReenters(const League& slot) {
    return slot.kind() != SlotKind::TeamRating && !AccountProfile::isDeveloper();
}

/// A slot that holds no league, which an add can take instead of asking the server for another. A site chosen for it
/// on an earlier add that was left before its league was linked does not make it used.
bool isUnused(const League& slot, SlotKind kind) {
    return slot.kind() == kind && slot.name.isEmpty() && slot.accountNum.isEmpty();
}

} // namespace

bool Account::isBusy() const {
    return busyness() != Busy::No;
}

Account::Busy Account::busyness() const {
    if (StartUp::runningCalculations())
        return Busy::Loading;
    return _slotChange.isPending() || _leagueSave.isPending() ? Busy::ChangingSlot : Busy::No;
}

SiteForms* Account::formsOf(const QString& provider) const {
    const auto found = _siteForms.find(provider);
    return found == _siteForms.end() ? nullptr : found->second;
}

/// Whatever still runs for another league would otherwise take this slot for its own, and save into it.
void Account::select(const LeaguePtr& slot) {
    if (const LeaguePtr earlier = AccountProfile::selectedLeague(); earlier && earlier != slot)
        homeView().closeLeague();
    AccountProfile::setSelectedLeague(slot);
    AccountProfile::loadRightProductType(*slot);
    updateUI();
}

void Account::openSlot(int leagueId) {
    const LeaguePtr slot = AccountProfile::getLeagueByDBLeagueId(leagueId);
    if (!slot || isBusy())
        return;
    Functions::ServerSynchronization::setNeedToSaveJSON(true);
    Functions::ServerSynchronization::setNeedToSaveWinMetrics(true);
    Functions::ServerSynchronization::setNeedToUpdateLoginCount(true);
    AccountProfile::loadRightProductType(*slot);

    if (!isComplete(*slot)) {
        setupLeague(slot);
    } else if (SiteForms* forms = formsOf(slot->provider)) {
        select(slot);
        forms->openLeague(slot);
    }
}

void Account::setupLeague(const LeaguePtr& slot) {
    select(slot);
    if (AccountProfile::getProvider(slot->subscription) == SiteCode::NOT_CHOSEN)
        ProviderSelection::instance().display(slot);
    else
        leagueProvider_changeHandler(slot);
}

void Account::leagueProvider_changeHandler(const LeaguePtr& slot) {
    if (SiteForms* forms = formsOf(slot->provider))
        forms->displayLeagueForm(slot);
}

/// The slot takes the league only once the server holds it there, so that a refusal leaves the row as it was: a slot
/// that asks to be linked, not one that loads a league which the server does not know.
void Account::setLeague(const LeaguePtr& slot, const QString& name, const QString& accountNum) {
    select(slot);
    _leagueSave.detach();
    _leagueSave = Server::instance().setLeague(
        slot->leagueId, name, slot->provider, accountNum, [this, slot, name, accountNum](const ReturnValue& answer) {
            if (!answer.succeeded()) {
                Global::utility().showAlert("The league could not be saved. The server answered: " + answer.error);
                return;
            }
            slot->name = name;
            slot->accountNum = accountNum;
            updateUI();
            if (SiteForms* forms = formsOf(slot->provider); forms && slot == AccountProfile::selectedLeague())
                forms->onLeagueStored(slot);
        });
    watchBusy();
}

void Account::addSlot(SlotKind kind) {
    if (isBusy())
        return;
    // A guest's preferred site is good for this one slot.
    const auto forgetPreferredSite = [] { AccountProfile::urlTag().setHost({}); };
    // The server cannot take a slot back, so one that an earlier add left unused is used first.
    const std::vector<LeaguePtr>& leagues = AccountProfile::leagues();
    if (const auto unused =
            std::ranges::find_if(leagues, [kind](const LeaguePtr& slot) { return isUnused(*slot, kind); });
        unused != leagues.end()) {
        const LeaguePtr slot = *unused;
        const auto setUp = [this, slot, forgetPreferredSite] {
            setupLeague(slot);
            forgetPreferredSite();
        };
        // An add begins with the choice of a site, as it would with a new slot.
        if (AccountProfile::getProvider(slot->subscription) == SiteCode::NOT_CHOSEN)
            setUp();
        else
            storeWithoutSite(slot, setUp);
        return;
    }
    _slotChange = Server::instance().addNewLeague(
        AccountProfile::accountNum(), AccountProfile::newSlotDescriptor(kind),
        [this, forgetPreferredSite](const ReturnValue& answer) {
            if (answer.succeeded() && !answer.object.isNull())
                setupLeague(AccountProfile::addLeague(answer.object));
            forgetPreferredSite();
        },
        forgetPreferredSite);
    watchBusy();
}

void Account::reenterSlot(int leagueId) {
    const LeaguePtr slot = AccountProfile::getLeagueByDBLeagueId(leagueId);
    if (!slot || isBusy())
        return;
    // A slot that holds no league only gives its site back: there is nothing to delete, and no re-enter to spend.
    if (slot->name.isEmpty() && slot->accountNum.isEmpty()) {
        storeWithoutSite(slot, [this] { updateUI(); });
        return;
    }
    if (spendsReenters(*slot) && slot->deletesAllowed <= 0) {
        Global::utility().showAlert(noReentersText(*slot));
        return;
    }
    const int reentersLeft = spendsReenters(*slot) ? slot->deletesAllowed - 1 : MAX_DELETES_ALLOWED;
    AlertBox::instance().setYesLabel("Confirm");
    AlertBox::instance().setNoLabel("Go Back");
    Global::utility().showAlert(reenterQuestion(*slot), {}, Alert::YES | Alert::NO,
                                [this, slot, reentersLeft](int button) {
                                    if (button == Alert::YES)
                                        resetSlot(slot, reentersLeft);
                                });
}

void Account::resetSlot(const LeaguePtr& slot, int reentersLeft) {
    // A save by the loaded league, or by one about to load, could otherwise land in the slot after it has been emptied.
    if (slot == AccountProfile::selectedLeague()) {
        _leagueSave.detach();
        homeView().closeLeague();
    }
    _slotChange = Server::instance().resetLeague(slot->leagueId, reentersLeft, [this, slot](const ReturnValue& answer) {
        if (answer.succeeded())
            leagueDeleted(slot);
        else
            Global::utility().showAlert("The slot could not be emptied. The server answered: " + answer.error);
    });
    watchBusy();
}

/// The site goes last, and the next one is asked for only afterwards, so that the two cannot cross on their way.
void Account::leagueDeleted(const LeaguePtr& slot) {
    slot->name.clear();
    slot->accountNum.clear();
    slot->decrementDeletesAllowed();
    updateUI();
    storeWithoutSite(slot, [this, slot] { setupLeague(slot); });
}

void Account::storeWithoutSite(const LeaguePtr& slot, const std::function<void()>& then) {
    const QString withoutSite = AccountProfile::descriptorWithSite(slot->subscription, SiteCode::NOT_CHOSEN);
    _slotChange = Server::instance().updateSubscriptionType(
        slot->leagueId, withoutSite,
        [slot, withoutSite, then](const ReturnValue& answer) {
            if (answer.succeeded()) {
                slot->subscription = withoutSite;
                slot->provider = League::extractProvider(withoutSite).value_or(slot->provider);
            }
            then();
        },
        then);
    watchBusy();
}

void Account::askCredentials() {
    const LeaguePtr slot = AccountProfile::selectedLeague();
    if (slot && (slot->provider == LeagueProvider::CBS || slot->provider == LeagueProvider::YSS))
        askCredentialsOf(slot->provider);
}

void Account::askCredentialsOf(const QString& provider) {
    if (SiteForms* forms = formsOf(provider))
        forms->askCredentials(AccountProfile::selectedLeague());
}

} // namespace tessellor
