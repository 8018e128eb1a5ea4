#pragma once

#include "driver/qml_warnings.h"
#include "driver/window_driver.h"
#include "league/setup/enumerations.h"
#include "local_server/http_host.h"
#include "platform/settings.h"
#include "server/league.h"
#include "ui/shell/page_number.h"

#include <QTemporaryDir>

#include <memory>

namespace tessellor {

class BrowserRecorder;
class PelmarkMobile;
struct Screens;

/// A small season, and passwords that are quick to check.
local::LocalServerOptions quickServerOptions(int week = local::LocalServerOptions().week);

/// The real app in a phone-sized window, against a local server of its own on a real socket. Its files lie in a
/// temporary folder, its secrets stay in memory, and what it would open in a browser is only recorded.
class AppDriver : public WindowDriver {
public:
    /// Starts the app.
    explicit AppDriver(const local::LocalServerOptions& options = quickServerOptions());
    ~AppDriver();

    /// Quits the app and starts it again, with its files and the server as they are. `settings` go over the server's.
    void restart(const SettingValues& settings = {});

    // The way through the account page. A slot is given as the account's `skip` + 1st of a `LeagueProvider`.

    /// Signs in to the sample account, and waits for its league list.
    void signIn();
    /// Fills in the sign-in form and submits it.
    void submitSignIn(const QString& email, const QString& password);
    static LeaguePtr slotOf(const QString& provider, int skip = 0);
    /// The name of a slot's row in the league list.
    static QString rowOf(const League& slot) { return "slot" + QString::number(slot.leagueId); }
    /// Goes to the league list and taps the slot.
    LeaguePtr tapSlot(const QString& provider, int skip = 0);
    /// Starts loading the slot without the account page, which does not open every slot.
    LeaguePtr startLeague(const QString& provider, int skip = 0);
    /// Waits for a set-up popup and taps its Continue.
    void closeSetupPopup() { tap("setupPopup/btnClose"); }
    /// Until the start-up run has ended. A set-up popup that it waits for is dismissed: returns how many were.
    int waitForLeague();
    /// Signs in if need be, opens the slot and waits for its league.
    void openLeague(const QString& provider, int skip = 0);

    /// Taps the Yahoo session form's button, and waits until the web view shows the sign-in page.
    void openYahooSignIn();
    /// Taps that page's button, and waits until the web view has closed.
    void agreeAtYahoo();

    void waitForPage(PageNumber page);
    /// Taps an entry of the header's menu.
    void chooseFromMenu(const QString& entry);

    Screens& screens();
    local::LocalServer& server() { return _local.server; }
    local::Router& router() { return _local.router; }
    /// The addresses handed to the browser, oldest first.
    const QStringList& openedPages() const;
    /// The ID of every error that has been on the screen, oldest first.
    const QStringList& errorsShown() const { return _errorsShown; }
    const QStringList& qmlWarnings() const { return _warnings.all(); }

private:
    QmlWarnings _warnings;
    QStringList _errorsShown;
    QTemporaryDir _home;
    local::HostedLocalServer _local;
    std::unique_ptr<BrowserRecorder> _browser;
    std::unique_ptr<PelmarkMobile> _app;
};

} // namespace tessellor
