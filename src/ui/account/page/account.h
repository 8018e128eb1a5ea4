#pragma once

#include "platform/signal.h"
#include "platform/single_instance.h"
#include "platform/timer.h"
#include "server/league.h"
#include "server/server.h"
#include "ui/account/sign_in/login_form.h"
#include "ui/account/sign_in/registration_form.h"
#include "ui/shell/abstract_page.h"
#include "ui/style/row_model.h"

#include <QVariantList>

#include <functional>
#include <map>
#include <vector>

namespace tessellor {

class SiteForms;

/// The page where every visit begins. It signs the user in or starts a guest, lists the account's league slots, and
/// takes a slot from empty to loading.
class Account : public tessellor::AbstractPage, public SingleInstance<Account> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Face face READ face NOTIFY changed)
    Q_PROPERTY(tessellor::LoginForm* login READ login CONSTANT)
    Q_PROPERTY(tessellor::RegistrationForm* registration READ registration CONSTANT)
    Q_PROPERTY(QVariantList guestSites READ guestSites CONSTANT)
    Q_PROPERTY(QString awaitedSite MEMBER _awaitedSite NOTIFY changed)
    Q_PROPERTY(QString userID READ userID NOTIFY changed)
    Q_PROPERTY(tessellor::RowModel* leagueInfoRows READ leagueInfoRows CONSTANT)
    /// While a league loads, or the server changes a slot, neither the slots nor the add buttons take taps.
    Q_PROPERTY(bool busy READ isBusyShown NOTIFY changed)
    Q_PROPERTY(QString busyNote READ busyNote NOTIFY changed)

public:
    enum Face { Guest, SignIn, Registration, MyLeagues };
    Q_ENUM(Face)

    Account();

    // Who is here (account.cpp).

    /// Signs off, and shows the sign-in form on a device that remembers a user, else the guest's layout.
    void init();
    Q_INVOKABLE void getLoginForm();
    Q_INVOKABLE void showRegistration();
    /// Shows the face that fits whether anybody is signed in.
    void checkIfLoggedIn();
    /// Opens the league form of a `LeagueProvider` for a new guest slot, once the sport data are there.
    Q_INVOKABLE void startAsGuest(const QString& provider);
    /// The signed-in user or the guest is leaving: whatever was begun for that one must close and stop waiting.
    Signal<>& userLeaving() { return _userLeaving; }

    /// Rebuilds the league list.
    void updateUI();
    /// Shows the header's accounts button if any site's sign-in is stored, as soon as that is known.
    void ManageAccountLogins();

    // The slots (account_slots.cpp). Taps are ignored while a league loads or the server is changing a slot.

    Q_INVOKABLE void openSlot(int leagueId);
    /// Empties a slot, so that another league can be linked to it, once the user has confirmed. A slot that holds no
    /// league gives its site back.
    Q_INVOKABLE void reenterSlot(int leagueId);
    Q_INVOKABLE void addLeague() { addSlot(SlotKind::TeamRating); }
    Q_INVOKABLE void addTradeEvaluationLeague() { addSlot(SlotKind::TradeEvaluation); }

    /// Selects the slot and asks for what it lacks: its site, or else its league.
    void setupLeague(const LeaguePtr& slot);
    /// Opens the league form of the slot's site.
    void leagueProvider_changeHandler(const LeaguePtr& slot);
    /// Selects the slot, links the league that a form has found to it at the server and then here, and has it loaded.
    void setLeague(const LeaguePtr& slot, const QString& name, const QString& accountNum);

    /// Null for a site that has no forms.
    SiteForms* formsOf(const QString& provider) const;

    Face face() const { return _face; }
    LoginForm* login() { return &_login; }
    RegistrationForm* registration() { return &_registration; }
    static QVariantList guestSites();
    static QString userID();
    RowModel* leagueInfoRows() { return &_leagueInfoRows; }
    bool isBusyShown() const { return _busy != Busy::No; }
    /// Why nothing takes taps, while that lasts.
    QString busyNote() const;

private:
    friend class SiteForms;

    void show(Face face);
    void showLoginsButton(bool shown);
    void onSignedIn();
    void onRegistered();
    void onSportDataSettled();
    void endGuestVisit();
    void dropUsersWork();
    void setUpPreferredSite();
    enum class Busy { No, Loading, ChangingSlot };

    /// Follows `isBusy` until it ends.
    void watchBusy();

    bool isBusy() const;
    Busy busyness() const;
    void select(const LeaguePtr& slot);
    void addSlot(SlotKind kind);
    void resetSlot(const LeaguePtr& slot, int reentersLeft);
    void leagueDeleted(const LeaguePtr& slot);
    /// Sets the slot's site back to not chosen, at the server and then here, and goes on whatever the answer.
    void storeWithoutSite(const LeaguePtr& slot, const std::function<void()>& then);
    void askCredentials();
    void askCredentialsOf(const QString& provider);

    Face _face = Guest;
    LoginForm _login;
    RegistrationForm _registration;
    RowModel _leagueInfoRows;
    std::map<QString, SiteForms*> _siteForms;

    QString _awaitedSite; ///< The one that a guest tapped, until the sport data are there.
    Timer _sportDataWait;
    Timer _accountSetupWait;
    Timer _busyWatch;
    Busy _busy = Busy::No;
    ServerCall _slotChange; ///< Adding a slot, or emptying one.
    ServerCall _leagueSave; ///< Linking a league to a slot.
    Signal<> _userLeaving;
    std::vector<Subscription> _subscriptions;
};

} // namespace tessellor
