#pragma once

#include "server/league.h"
#include "sites/site_client.h"
#include "sites/site_clients.h"
#include "support/server/server_test.h"
#include "support/sites/sample_league_check.h"

namespace tessellor {

/// All that has been reported, traced or logged, and every file that the app has written: no place for a secret.
QString everythingDisclosed(const RecordingUtility& utility, const TestPlatform& platform);

/// The sample account, signed in, with the sport data loaded. A site's fixture adds that site's services.
struct SiteWorld : ServerWorld {
    explicit SiteWorld(const local::LocalServerOptions& options = cheapServerOptions());

    /// The account's slots of a `LeagueProvider`, in order.
    static std::vector<LeaguePtr> slotsOf(const QString& provider);

    /// Selects the slot and starts its full load, as the start-up run does.
    void startOpening(const LeaguePtr& slot);
    /// Runs the clock until the selected slot's load has ended, and tells whether it completed.
    [[nodiscard]] bool finishLoad();
    [[nodiscard]] bool open(const LeaguePtr& slot);
    /// A draft-only load of the selected slot.
    [[nodiscard]] bool readDraft();

    QString everythingDisclosed() const { return tessellor::everythingDisclosed(utility, platform); }

    /// The coming requests that hold `matching` go wrong.
    void spoil(const QByteArray& matching, local::Fault fault, int times = local::Script::ALWAYS) {
        platform.router.script({.fault = fault, .matching = matching, .times = times});
    }
    void replace(const QByteArray& matching, const local::Answer& other, int times = local::Script::ALWAYS) {
        platform.router.script({.fault = local::Fault::Replace, .matching = matching, .times = times, .answer = other});
    }
    void answer(const QByteArray& matching, const QByteArray& xml, int times = local::Script::ALWAYS) {
        replace(matching, local::Answer::xml(xml), times);
    }
    int count(const QByteArray& matching) const { return platform.router.count(matching); }
    /// Forgets the faults, the requests and the messages so far.
    void startAfresh() {
        platform.router.clearScripts();
        platform.router.clearRequests();
        utility.forget();
    }

    const SampleSeason& season() const { return localServer.world().season(); }

    SiteClients siteClients;

private:
    SiteClient& selectedClient() const;
};

class SiteTest : public testing::Test, public SiteWorld {
protected:
    using SiteWorld::SiteWorld;
};

} // namespace tessellor
