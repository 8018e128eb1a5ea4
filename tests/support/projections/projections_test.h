#pragma once

#include "local_server/sample/draft.h"
#include "projections/projection_services.h"
#include "server/server_services.h"
#include "support/league/league_test.h"
#include "support/projections/sample_loader.h"

namespace tessellor {

/// A league model with the projection stores, and a sample season to fill them from. No server answers in it.
struct ProjectionsWorld : LeagueWorld {
    explicit ProjectionsWorld(SampleSize size = SampleSize::Small) : season(size) {}

    /// Does what a load does before the simulator's part: sport data, documents, league set-up and blend. It may be
    /// called again for another league. After changing the weeks, the keeper or dynasty flag or the dictionary,
    /// `blend`.
    void loadLeague(const SampleLeague& chosen) {
        sample = chosen;
        loadSampleSportInfo(season, sample.week);
        if (projectionServices.statProjections.statProjections().empty())
            loadSampleProjections(season);
        loadSampleLeague(season, sample);
        blend();
    }

    /// The sample league after its draft.
    void load(const SampleLeagueOptions& options = {}) { loadLeague(makeSampleLeague(season, options)); }

    /// The drafting league before the season, after some picks.
    void loadDraft(int picksMade, const SampleLeagueOptions& options = {.week = -1}) {
        loadLeague(SampleDraft(season, {.league = options, .picksMade = picksMade}).league());
    }

    void blend() { projectionServices.station.run(); }

    /// The league's ID of a player of the season.
    const QString& idOf(int player) const { return season.player(player).statsID; }

    ServerServices serverServices;
    ProjectionServices projectionServices;
    SampleSeason season;
    SampleLeague sample; ///< The league that was loaded.
};

class ProjectionsTest : public testing::Test, public ProjectionsWorld {};

} // namespace tessellor
