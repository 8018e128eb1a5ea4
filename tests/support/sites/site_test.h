#pragma once

#include "server/league.h"
#include "sites/site_client.h"
#include "sites/site_clients.h"
#include "support/server/server_test.h"
#include "support/sites/sample_league_check.h"

namespace tessellor {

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

    /// All that has been reported, traced or logged, and every file that the app has written: no place for a secret.
    QString everythingDisclosed() const;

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
