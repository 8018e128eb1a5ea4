#pragma once

#include "local_server/sample_world.h"
#include "local_server/site_stand_in.h"
#include "local_server/stand_in/router.h"
#include "platform/settings.h"

#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tessellor::local {

class ApplicationServer;
class Database;

struct LocalServerOptions {
    int week = 6; ///< 0 or less is before the season.
    SampleSize size = SampleSize::Full;
    QString databasePath = {}; ///< Empty for a database in memory.
    QString dataFolder = {};   ///< Its files replace the generated documents of the same name.

    // The sample account.
    QString email = "demo@example.com";
    QString password = "touchdown";
    int passwordRounds = 210'000; ///< Of PBKDF2, for passwords set from now on.
    /// What support requests and mails may take in the database in all, in bytes; `ApplicationServer` shares it out.
    qint64 maxStoredBytes = qint64(256) << 20;

    SampleWorld::Uptime uptime = {}; ///< The machine's steady clock unless given.
    /// Called where the application server's work apart from its thread begins, on the thread that does it; for tests.
    std::function<void()> onWorkApart = {};
};

/// Every peer of the app in one object: the application server, the maker's web pages and the league sites, around one
/// sample world. It knows nothing of sockets: `HttpHost` or a test's virtual network feeds the router.
class LocalServer {
public:
    /// Mounts the stand-ins on `router`, which the app reaches at `address` and which must get no request once this
    /// object is gone. Throws `std::runtime_error` when the database cannot be used.
    LocalServer(Router& router, const QString& address, const LocalServerOptions& options = {});
    ~LocalServer();

    /// They point the app here.
    const SettingValues& settings() const { return _settings; }
    const LocalServerOptions& options() const { return _options; }
    const std::vector<SampleSignIn>& siteSignIns() const { return _siteSignIns; }

    const SampleWorld& world() const { return _world; }
    Database& database() { return *_database; }
    ApplicationServer& applicationServer() { return *_applicationServer; }

    template <class Site>
    Site& site() {
        for (const auto& candidate : _sites) {
            if (auto* found = dynamic_cast<Site*>(candidate.get()))
                return *found;
        }
        throw std::logic_error("the local server has no such site");
    }

private:
    LocalServerOptions _options;
    SampleWorld _world;
    std::unique_ptr<Database> _database;
    std::unique_ptr<ApplicationServer> _applicationServer;
    std::vector<std::unique_ptr<SiteStandIn>> _sites;
    SettingValues _settings;
    std::vector<SampleSignIn> _siteSignIns;
};

} // namespace tessellor::local
