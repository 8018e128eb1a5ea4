/*
 * Holds the state of whoever is using the application and moves it between signed out, signed in
 * and guest. What a sign-off forgets sits in one `State` struct, so it is reset by a single
 * assignment, while the site sign-ins live in `AccountSetup` and are restarted beside it.
 * `readData` fills the state from the server's rows and then runs the notices that depend on it.
 * The descriptor readers at the end go through `orOwn`, which falls back on the guest's slot or
 * the account.
 */
#include "server/account_profile.h"

#include "league/calendar/timezones.h"
#include "league/services/global.h"
#include "league/setup/enumerations.h"
#include "platform/settings.h"

#include <algorithm>

namespace tessellor {

namespace {

constexpr int UNKNOWN_TIMEZONE_WARNING = 1;
constexpr int EMERGENCY_NOTICE_INFO = 3;

// The whole ID has to match an entry of the setting, in whatever case. Everyone who is not listed
// gets the full role.
QString roleOf(const QString& userID) {
    const bool isListed = Settings::instance().list("account/developers").contains(userID, Qt::CaseInsensitive);
    return isListed ? SubscriptionType::DEVELOPER : SubscriptionType::FULL;
}

// The warning appears only when the device's zone could not be taken over; it names the zone in
// use instead.
void chooseTimezone() {
    Timezones& zones = Timezones::instance();
    if (zones.useDeviceTimezone())
        return;
    const QStringList params{Timezones::getUserTimezone(),
                             Timezones::isUserTimezoneObservingDaylightSaving() ? "true" : "false",
                             zones.timezone().getLabelForWarning()};
    Global::utility().reportWarning(AccountProfile::moduleID, UNKNOWN_TIMEZONE_WARNING, params, params);
}

// Looks at the slots, so it has to run after `readData` has filled them. A guest's slot is not
// among them.
void showEmergencyNotice() {
    const bool isConcerned = std::ranges::any_of(AccountProfile::leagues(), [](const LeaguePtr& league) {
        return league->provider == LeagueProvider::ESPNSS || league->provider == LeagueProvider::YSS;
    });
    if (isConcerned && !Global::EMERGENCY_NOTICE().isEmpty())
        Global::utility().showInfo(AccountProfile::moduleID, EMERGENCY_NOTICE_INFO, {Global::EMERGENCY_NOTICE()});
}

QString orOwn(const QString& descriptor) {
    return ModeDescriptor::isValid(descriptor) ? descriptor : AccountProfile::subscription();
}

} // namespace

QString AccountProfile::DEFAULT_RTFS_USER_EMAIL() {
    return Settings::instance().text("account/rtfsEmailSuffix");
}

// `cleared` is emitted after the state and the set-up have been reset, so a listener that looks at
// the profile finds nobody signed in.
void AccountProfile::clear() {
    state() = {};
    setup().clear();
    instance()._leagueSave.detach();
    instance()._cleared();
    Server::instance().endSession();
}

// The last row carries the account's subscription and is no league; the rows before it are the
// slots. Three rows thus give two slots, and a single row gives none. An empty list leaves the
// profile as it was.
void AccountProfile::readData(const QString& userID, const QString& password, const amf::Value& rows) {
    const amf::Array& list = rows.items();
    if (list.empty())
        return;

    State& account = state();
    // With neither field present the number stays `GUEST_ACCOUNT_NUM`, and `isSignedIn` goes on
    // answering false.
    account.accountNum = list.front()["userAccountNum"].toInt(list.front()["id"].toInt(GUEST_ACCOUNT_NUM));
    account.userID = userID;
    account.password = password;
    account.subscriptionType = roleOf(userID);
    account.subscription = list.back()["type"].toText();
    // `addLeague` inserts into the list that is there, so a second sign-in without this would show
    // slots twice.
    account.leagues.clear();
    std::for_each(list.begin(), list.end() - 1, addLeague);
    setup().begin(userID);

    Global::utility().updateDeveloperButtonStatus();
    chooseTimezone();
    showEmergencyNotice();
}

// The pointer itself is the mark of a guest: `isGuestUser` only tests it for null.
// `selectedLeague` is not touched and may go on holding an earlier slot.
void AccountProfile::setIsGuestUser(bool isGuest) {
    state().guestLeague = isGuest ? std::make_shared<League>(League{.provider = League::TEAM_RATING_NAME,
                                                                    .subscription = newSlotDescriptor()})
                                  : nullptr;
}

void AccountProfile::returnToGuest() {
    State& account = state();
    // The right side is built in full before it is assigned, so it can still read the old account.
    // Fields not named here return to their defaults, among them the account number and the slots.
    account = {.qrwCredentials = account.qrwCredentials,
               .selectedLeague = account.guestLeague,
               .guestLeague = account.guestLeague};
    // Unlike `clear`, this keeps the sign-ins. The empty ID stops later saves from writing them to
    // a user's secret store.
    setup().begin({});
    Server::instance().endSession();
    Global::utility().updateDeveloperButtonStatus();
}

LeaguePtr AccountProfile::getLeague(int index) {
    return index >= 0 && index < leaguesAllowed() ? leagues()[index] : nullptr;
}

LeaguePtr AccountProfile::getLeagueByDBLeagueId(int leagueId) {
    const auto found = std::ranges::find(leagues(), leagueId, &League::leagueId);
    return found != leagues().end() ? *found : nullptr;
}

// A binary search finds the place: with IDs 3 and 7 held, 5 goes between them and a second 7
// behind the first. The ID of a held slot must not change, or the order this search rests on is
// gone.
LeaguePtr AccountProfile::addLeague(const amf::Value& row) {
    const auto league = std::make_shared<League>(League::fromRow(row));
    std::vector<LeaguePtr>& sorted = state().leagues;
    return *sorted.insert(std::ranges::upper_bound(sorted, league->leagueId, {}, &League::leagueId), league);
}

void AccountProfile::storeLeague(const League& league) {
    ServerCall& save = instance()._leagueSave;
    save.detach();
    save = Server::instance().setLeague(league.leagueId, league.name, league.provider, league.accountNum,
                                        [](const ReturnValue& answer) {
                                            if (answer.succeeded())
                                                Global::utility().refreshLeagueInfoRows();
                                        });
}

QString AccountProfile::subscription() {
    return isGuestUser() ? guestLeague()->subscription : state().subscription;
}

// A guest's slot outranks whatever `loadRightProductType` has set.
QString AccountProfile::loadProductType() {
    return isGuestUser() ? subscription() : orOwn(state().loadProductType);
}

QString AccountProfile::getProvider(const QString& descriptor) {
    return ModeDescriptor::siteCode(orOwn(descriptor));
}

SlotKind AccountProfile::getType(const QString& descriptor) {
    return ModeDescriptor::kind(orOwn(descriptor));
}

Product AccountProfile::getProduct(const QString& descriptor) {
    return ModeDescriptor::product(orOwn(descriptor));
}

void AccountProfile::setTheme(int theme) {
    instance()._theme = theme;
    instance()._themeChanged();
}

bool AccountProfile::isDeveloperMode() {
    return Settings::instance().text("developer/snapshots") == "true";
}

QString AccountProfile::environment() {
    return Settings::instance().text("developer/environment") == "QA" ? "&e=QA" : "";
}

} // namespace tessellor
