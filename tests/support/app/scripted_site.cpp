/*
 * Plays a fantasy site without a network: a load ends after a fixed time on a timer, and either
 * reports an error or delivers the sample league and the draft board.
 */
#include "support/app/scripted_site.h"

#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "support/projections/sample_loader.h"

namespace tessellor {

ScriptedSite::ScriptedSite(const QString& site, const SampleSeason& season, SampleLeague league)
    : SiteClient(site), sample(std::move(league)), _provider(site), _season(season) {
    // Reads sample, as league has been moved from. A pick not yet made gets its team but no
    // player.
    for (const SamplePick& pick : sample.draft) {
        board[pick.overall].teamID = pick.team;
        if (pick.isMade())
            board[pick.overall].player = {.playerID = season.player(pick.player).statsID, .draftPick = pick.overall};
    }
}

void ScriptedSite::startLoad(const League& /*slot*/, LoadKind kind) {
    beginLoad();
    if (kind == LoadKind::DraftOnly)
        draftReads.push_back(Clock::instance().elapsed());
    _load.start(LOAD_TIME, [this, kind] { finishLoad(kind); });
}

void ScriptedSite::finishLoad(LoadKind kind) {
    // Looked at when the load ends, so a test may still set it while one is under way.
    if (failsLoads) {
        Global::utility().reportError("SITE", 1);
        return failLoad();
    }
    if (kind == LoadKind::Full) {
        loadSampleLeague(_season, sample);
        LeagueConfiguration::instance().setLeagueProvider(_provider);
        // Follows the loading and the provider, so that its changes stand when the load completes.
        if (afterFullLoad)
            afterFullLoad();
    }
    setNewPicks(board);
    setDraftData("the board");
    setDraftLimitSeconds(sample.secondsPerPick);
    completeLoad();
}

} // namespace tessellor
