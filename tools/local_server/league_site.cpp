#include "local_server/league_site.h"

#include <utility>

namespace tessellor::local {

LeagueSite::LeagueSite(const SampleWorld& world, QString seasonLeagueID, QString draftLeagueID)
    : _world(world),
      _seasonLeagueID(std::move(seasonLeagueID)),
      _draftLeagueID(std::move(draftLeagueID)),
      _league(world.league()),
      _draft(world.draft()) {}

SampleLeague* LeagueSite::visitLeague(const QString& leagueID) {
    if (leagueID != _draftLeagueID)
        return leagueID == _seasonLeagueID ? &_league : nullptr;
    _draft.advanceTo(_world.now());
    return &_draft.league();
}

const SampleLeague& LeagueSite::leagueWithID(const QString& leagueID) const {
    return leagueID == _draftLeagueID ? _draft.league() : _league;
}

SampleAccountSlot LeagueSite::sampleSlot(const QString& siteCode, const QString& leagueID,
                                         const QString& accountNum) const {
    const SampleLeague& sample = leagueWithID(leagueID);
    return {siteCode, sample.name + ':' + sample.teams[sample.myTeam].name, accountNum};
}

Answer LeagueSite::badRequest() {
    return Answer::error(400, "A key is missing, or has a value that the site does not know");
}

} // namespace tessellor::local
