#pragma once

#include "platform/single_instance.h"
#include "server/account_setup.h"
#include "server/league.h"
#include "server/mode_descriptor.h"
#include "server/site_sign_ins.h"

#include <QString>

#include <memory>
#include <vector>

namespace tessellor {

/// The user's role.
namespace SubscriptionType {
inline constexpr auto FULL = "Full";
inline constexpr auto DEVELOPER = "Developer";
} // namespace SubscriptionType

/// What the user came for. It outlasts a sign-off.
class UrlTag {
public:
    /// The name of the site that a guest chose, in upper case; empty for none.
    QString host() const { return _host.trimmed().toUpper(); }
    void setHost(const QString& site) { _host = site; }

private:
    QString _host;
};

/// Who is using the application: the signed-in account or a guest, with the league slots and the site sign-ins.
/// The user's time zone is kept by `Timezones`.
class AccountProfile : public SingleInstance<AccountProfile> {
public:
    static constexpr auto moduleID = "AP";

    /// The domain that ends the user IDs made for RealTime Fantasy Sports users.
    static QString DEFAULT_RTFS_USER_EMAIL();

    /// Signs off: forgets everything but `urlTag` and the theme, empties the cookie jar and emits `cleared`.
    static void clear();
    /// For those who hold data that belongs to the account.
    static Signal<>& cleared() { return instance()._cleared; }

    // The user.

    /// Signs in with the payload of `Server::loginUser` or `Server::registerNewUser`, which has at least one row. What
    /// a guest has set up stays.
    static void readData(const QString& userID, const QString& password, const amf::Value& rows);
    static bool isSignedIn() { return accountNum() != GUEST_ACCOUNT_NUM; }
    static int accountNum() { return state().accountNum; }
    /// The e-mail address; empty while signed out, as are the next two.
    static const QString& userID() { return state().userID; }
    static const QString& password() { return state().password; }
    static const QString& subscriptionType() { return state().subscriptionType; }
    static bool isDeveloper() { return subscriptionType() == SubscriptionType::DEVELOPER; }

    /// The sign-in typed into the error dialog after the server's had failed; never stored.
    static const QString& qrwCredentials() { return state().qrwCredentials; }
    static void setQrwCredentials(const QString& credentials) { state().qrwCredentials = credentials; }

    // Guests.

    static bool isGuestUser() { return state().guestLeague != nullptr; }
    /// True makes a new guest slot every time; false drops it.
    static void setIsGuestUser(bool isGuest);
    /// A guest whose new account did not get the guest's league goes on as the guest: the account is signed off on
    /// this device, and the guest's slot stays selected.
    static void returnToGuest();
    static LeaguePtr guestLeague() { return state().guestLeague; }
    static UrlTag& urlTag() { return instance()._urlTag; }

    // League slots. Each look-up gives null when there is no such slot.

    /// By ascending `leagueId`.
    static const std::vector<LeaguePtr>& leagues() { return state().leagues; }
    static int leaguesAllowed() { return static_cast<int>(leagues().size()); }
    static LeaguePtr getLeague(int index);
    static LeaguePtr getLeagueByDBLeagueId(int leagueId);
    static LeaguePtr addLeague(const amf::Value& row);
    /// Sends the slot's name, site and account string to the server, for callers who need not know how that ends.
    static void storeLeague(const League& league);
    /// The slot being set up, loaded or shown.
    static LeaguePtr selectedLeague() { return state().selectedLeague; }
    static void setSelectedLeague(LeaguePtr league) { state().selectedLeague = std::move(league); }

    // Mode descriptors. The readers take the account's own in place of a text that is no descriptor.

    /// The account's own; that of the guest's slot for a guest.
    static QString subscription();
    /// The one under which the selected slot is loaded.
    static QString loadProductType();
    static void loadRightProductType(const League& league) { state().loadProductType = league.subscription; }
    /// A `SiteCode`.
    static QString getProvider(const QString& descriptor = {});
    static SlotKind getType(const QString& descriptor = {});
    static Product getProduct(const QString& descriptor = {});
    static QString newSlotDescriptor(SlotKind kind = SlotKind::TeamRating) { return ModeDescriptor::make(kind); }
    static QString descriptorWithSite(const QString& descriptor, const QString& siteCode) {
        return ModeDescriptor::withSite(descriptor, siteCode);
    }

    // The account's set-up on the server; `AccountSetup` tells the rules.

    /// Change the fields, then call `saveAccountSetup`.
    static SiteSignIns& signIns() { return setup().signIns(); }
    static void getAccountSetup() { setup().load(accountNum()); }
    static void saveAccountSetup() { setup().save(accountNum()); }
    /// The latest `getAccountSetup` has been answered, with whatever status.
    static bool loadCompleted() { return setup().loadCompleted(); }
    /// It never will be, or its answer was unreadable; the user has been told.
    static bool loadFailed() { return setup().loadFailed(); }
    static AccountSetup& setup() { return instance()._setup; }

    // Appearance and developer options.

    /// A `Themes` constant.
    static int theme() { return instance()._theme; }
    /// Emits `themeChanged`, also when the theme stays the same.
    static void setTheme(int theme);
    static Signal<>& themeChanged() { return instance()._themeChanged; }
    /// The gateway is to answer from its snapshots; a setting.
    static bool isDeveloperMode();
    /// What a snapshot request adds to its query: "&e=QA" or nothing.
    static QString environment();

private:
    /// All that a sign-off forgets.
    struct State {
        int accountNum = GUEST_ACCOUNT_NUM;
        QString userID;
        QString password;
        QString subscriptionType;
        QString qrwCredentials;
        QString subscription;
        QString loadProductType;
        std::vector<LeaguePtr> leagues;
        LeaguePtr selectedLeague;
        LeaguePtr guestLeague;
    };

    static State& state() { return instance()._state; }

    State _state;
    AccountSetup _setup;
    ServerCall _leagueSave;
    UrlTag _urlTag;
    int _theme = 0;
    Signal<> _cleared;
    Signal<> _themeChanged;
};

} // namespace tessellor
