#pragma once

#include "local_server/sample/league.h"
#include "platform/timer.h"
#include "sites/site_client.h"

#include <vector>

namespace tessellor {

/// Takes the place of a site's client, and delivers whatever sample league and draft board the test gives it.
class ScriptedSite final : public SiteClient {
public:
    static constexpr Millis LOAD_TIME{250};

    /// `site` must be one whose player IDs are stats IDs.
    ScriptedSite(const QString& site, const SampleSeason& season, SampleLeague league);

    void startLoad(const League& slot, LoadKind kind) override;
    void cancel() override { _load.stop(); }

    SampleLeague sample;
    SiteDraftBoard board; ///< At first that of `sample`.
    bool failsLoads = false;
    Task afterFullLoad;
    std::vector<Millis> draftReads; ///< When each began.

private:
    void finishLoad(LoadKind kind);

    QString _provider;
    const SampleSeason& _season;
    Timer _load;
};

} // namespace tessellor
