#include "ui/account/page/account.h"

#include "league/setup/enumerations.h"
#include "platform/pacing.h"
#include "server/account_profile.h"
#include "startup/start_up.h"
#include "ui/account/forms/provider_selection.h"
#include "ui/account/page/account_logins.h"
#include "ui/account/page/league_info_row.h"
#include "ui/account/sign_in/remembered_user.h"
#include "ui/account/sites/league_site.h"
#include "ui/shell/home_view.h"
#include "ui/shell/shell_links.h"

#include <algorithm>

namespace tessellor {

namespace {

constexpr auto SIGNED_OUT_INSTRUCTIONS =
    "Tessellor simulates the rest of your season and tells you which moves raise your chance to win the league.\n\n"
    "Sign in, create an account, or tap the site that hosts your league to have your team rated without one.";
constexpr auto LEAGUE_LIST_INSTRUCTIONS =
    "Tap a league to load it, or an empty slot to link a league to it.\n\n"
    "The bin empties a slot, so that it can hold another league. The key at the top lists the sites that you "
    "are signed in to.";

/// The accounts button waits until the account's sign-ins are known.
PageHeader headerFor(Account::Face face) {
    if (face == Account::MyLeagues)
        return {"My Leagues", LEAGUE_LIST_INSTRUCTIONS, false};
    return {.headerText = "Tessellor",
            .userInstructionsText = SIGNED_OUT_INSTRUCTIONS,
            .showsLogins = false,
            .isRegistration = face == Account::Registration};
}

bool hasSiteSignIn() {
    const SiteSignIns& signIns = AccountProfile::signIns();
    return !signIns.espnCredentials.isEmpty() || !signIns.cbsCredentials.isEmpty() ||
           !signIns.mflCredentials.isEmpty() || !signIns.YahooLeagueListJSON.is_null();
}

bool isFreeFor(const League& slot, const QString& preferredSite) {
    const bool fitsSite =
        slot.provider.toUpper() == preferredSite || ModeDescriptor::siteCode(slot.subscription) == SiteCode::NOT_CHOSEN;
    return fitsSite && slot.name.isEmpty() && slot.accountNum.isEmpty() && slot.kind() != SlotKind::TradeEvaluation;
}

} // namespace

Account::Account() : AbstractPage(PageNumber::Account, "Account/AccountView", headerFor(Guest)) {
    ShellLinks& links = ShellLinks::instance();
    _subscriptions = {
        links.initAccount.connect([this] { init(); }),
        links.showLogins.connect([this](const QString&) {
            ManageAccountLogins();
            showPopup<AccountLogins>();
        }),
        links.askCredentials.connect([this] { askCredentials(); }),
        links.askESPNCredentials.connect([this] { askCredentialsOf(LeagueProvider::ESPNSS); }),
        links.askYahooCredentials.connect([this] { askCredentialsOf(LeagueProvider::YSS); }),
    };
    connect(&_login, &LoginForm::loginSuccess, this, &Account::onSignedIn);
    connect(&_registration, &RegistrationForm::regSuccess, this, &Account::onRegistered);
    connect(&_registration, &RegistrationForm::regCancelled, this, &Account::checkIfLoggedIn);
    // Loading a league may have renamed its slot.
    connect(&homeView(), &PelmarkMobileFinalHomeView::pageChanged, this, [this] {
        if (isShown())
            updateUI();
    });
}

void Account::init() {
    dropUsersWork();
    AccountProfile::clear();
    AccountProfile::urlTag().setHost({});
    _accountSetupWait.stop();
    showLoginsButton(false);
    updateUI();
    checkIfLoggedIn();
}

void Account::getLoginForm() {
    _login.display();
    show(SignIn);
}

void Account::showRegistration() {
    _login.cancel();
    show(Registration);
}

void Account::checkIfLoggedIn() {
    if (AccountProfile::isSignedIn()) {
        show(MyLeagues);
        updateUI();
        homeView().setOpacity(1);
    } else if (rememberedUser()) {
        getLoginForm();
    } else {
        show(Guest);
    }
}

void Account::show(Face face) {
    _face = face;
    _registration.reset();
    PageHeader wanted = headerFor(face);
    wanted.showsLogins = header().showsLogins;
    setHeader(wanted);
    emit changed();
}

void Account::onSignedIn() {
    endGuestVisit();
    AccountProfile::urlTag().setHost({});
    AccountProfile::getAccountSetup();
    checkIfLoggedIn();
}

void Account::onRegistered() {
    endGuestVisit();
    _login.fill({AccountProfile::userID(), AccountProfile::password()});
    checkIfLoggedIn();
    if (!AccountProfile::urlTag().host().isEmpty())
        setUpPreferredSite();
}

/// Takes a guest who has just registered back to the site that they came for.
void Account::setUpPreferredSite() {
    const QString site = AccountProfile::urlTag().host();
    const std::vector<LeaguePtr>& leagues = AccountProfile::leagues();
    const auto free = std::ranges::find_if(leagues, [&](const LeaguePtr& slot) { return isFreeFor(*slot, site); });
    if (free == leagues.end()) {
        addLeague();
        return;
    }
    setupLeague(*free);
    AccountProfile::urlTag().setHost({});
}

void Account::startAsGuest(const QString& provider) {
    endGuestVisit();
    AccountProfile::urlTag().setHost(provider);
    AccountProfile::setIsGuestUser(true);
    if (Global::sportInfoLoadComplete()) {
        onSportDataSettled();
        return;
    }
    if (Global::sportInfoLoadFailed())
        Global::retrieveSportInfo();
    _awaitedSite = provider;
    emit changed();
    _sportDataWait.poll(
        pace::ACCOUNT_POLL, [] { return Global::sportInfoLoadComplete() || Global::sportInfoLoadFailed(); },
        [this] { onSportDataSettled(); });
}

void Account::onSportDataSettled() {
    _awaitedSite.clear();
    emit changed();
    // The request has reported its own failure.
    if (Global::sportInfoLoadComplete())
        ProviderSelection::instance().display(AccountProfile::guestLeague());
}

void Account::endGuestVisit() {
    if (!AccountProfile::isGuestUser())
        return;
    dropUsersWork();
    if (AccountProfile::selectedLeague())
        homeView().closeLeague();
    AccountProfile::setSelectedLeague(nullptr);
    AccountProfile::setIsGuestUser(false);
}

void Account::dropUsersWork() {
    _sportDataWait.stop();
    _awaitedSite.clear();
    _slotChange.cancel();
    _leagueSave.detach();
    _userLeaving();
}

void Account::updateUI() {
    RowModel::Rows rows;
    for (const LeaguePtr& slot : AccountProfile::leagues()) {
        if (!slot->isMockDraft())
            rows.push_back(leagueInfoRow(*slot, slot == AccountProfile::selectedLeague()));
    }
    _leagueInfoRows.setRows(std::move(rows));
    if (AccountProfile::leaguesAllowed() > 0)
        ManageAccountLogins();
    watchBusy();
}

void Account::watchBusy() {
    if (const Busy now = busyness(); now != _busy) {
        _busy = now;
        emit changed();
    }
    if (_busy != Busy::No && !_busyWatch.isActive())
        _busyWatch.poll(
            pace::ACCOUNT_POLL, [this] { return busyness() != _busy; }, [this] { watchBusy(); });
}

void Account::ManageAccountLogins() {
    const auto isKnown = [] { return AccountProfile::loadCompleted() || AccountProfile::loadFailed(); };
    const auto settle = [this] { showLoginsButton(hasSiteSignIn()); };
    if (isKnown())
        settle();
    else
        _accountSetupWait.poll(pace::ACCOUNT_POLL, isKnown, settle);
}

void Account::showLoginsButton(bool shown) {
    PageHeader wanted = header();
    wanted.showsLogins = shown;
    setHeader(wanted);
}

QVariantList Account::guestSites() {
    QVariantList rows;
    for (const QString& provider : hostSites())
        rows.append(findLeagueSite(provider)->toRow());
    return rows;
}

QString Account::busyNote() const {
    switch (_busy) {
    case Busy::Loading: return "A league is loading. The slots and the add buttons take taps again once it has loaded.";
    case Busy::ChangingSlot:
        return "The server is changing a slot. The slots and the add buttons take taps again once it has answered.";
    case Busy::No: break;
    }
    return {};
}

QString Account::userID() {
    return AccountProfile::userID();
}

} // namespace tessellor
