#include "local_server/local_server.h"

#include "local_server/application/application_server.h"
#include "local_server/application/database.h"
#include "local_server/application/web_pages.h"
#include "local_server/sample_account.h"
#include "local_server/sites.h"

#include <QDateTime>

namespace tessellor::local {

namespace {

/// Every one of the maker's hosts is here.
SettingValues makersHosts(const QString& address) {
    SettingValues values;
    for (const SettingDefinition& definition : settingDefinitions()) {
        if (definition.kind == SettingDefinition::Address && QString(definition.key).startsWith("hosts/"))
            values[definition.key] = address;
    }
    return values;
}

} // namespace

LocalServer::LocalServer(Router& router, const QString& address, const LocalServerOptions& options)
    : _options(options),
      _world(options.size, options.week, options.uptime),
      // The machine's clock, advanced by the world's, so that a test can let sessions end.
      _database(std::make_unique<Database>(
          options.databasePath, options.passwordRounds,
          [this, started = QDateTime::currentMSecsSinceEpoch()] { return started + _world.elapsed().count(); })),
      _applicationServer(std::make_unique<ApplicationServer>(_world, *_database,
                                                             PublishedDocuments(_world, options.dataFolder, address),
                                                             options.maxStoredBytes, options.onWorkApart)),
      _sites(makeSites({_world, router, address})),
      _settings(makersHosts(address)) {
    router.mount(REMOTING_PATH, [this](const Request& request) { return _applicationServer->handle(request); });
    mountWebPages(router, _applicationServer->documents());

    std::vector<SiteOffer> offers;
    for (const auto& site : _sites) {
        const SiteOffer& offer = offers.emplace_back(site->offer());
        for (const auto& [key, value] : offer.settings)
            _settings[key] = value;
        _siteSignIns.insert(_siteSignIns.end(), offer.signIns.begin(), offer.signIns.end());
    }
    seedSampleAccount(*_database, options.email, options.password, offers);
}

LocalServer::~LocalServer() = default;

} // namespace tessellor::local
