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

    // Short cuts past the account page, for those who are after a later one.

    /// Signs in to the sample account.
    void signIn();
    /// Starts loading the account's `skip` + 1st slot of a `LeagueProvider`.
    LeaguePtr startLeague(const QString& provider, int skip = 0);
    /// Until the start-up run has ended. A set-up popup that it waits for is dismissed.
    void waitForLeague();
    /// Signs in if need be, and does both of the above.
    void openLeague(const QString& provider, int skip = 0);

    void waitForPage(PageNumber page);
    /// Taps an entry of the header's menu.
    void chooseFromMenu(const QString& entry);

    Screens& screens();
    local::LocalServer& server() { return _local.server; }
    local::Router& router() { return _local.router; }
    /// The addresses handed to the browser, oldest first.
    const QStringList& openedPages() const;
    const QStringList& qmlWarnings() const { return _warnings.all(); }

private:
    QmlWarnings _warnings;
    QTemporaryDir _home;
    local::HostedLocalServer _local;
    std::unique_ptr<BrowserRecorder> _browser;
    std::unique_ptr<PelmarkMobile> _app;
};

} // namespace tessellor
