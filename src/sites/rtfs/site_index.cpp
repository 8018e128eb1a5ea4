/*
 * Numbers the teams by their place in the standings, from 0, and files players under their pool
 * and site ID. Lookups from the site's IDs use the maps' keys, while those from our IDs search
 * through the values.
 */
#include "sites/rtfs/site_index.h"

#include "platform/coerce.h"
#include "platform/look_up.h"

#include <algorithm>

namespace tessellor::rtfs {

SiteIndex::SiteIndex(const Standings& standings, const QString& mySiteTeamID) : _conferences(standings.conferences) {
    for (int teamID = 0; const StandingsTeam& team : standings.teams) {
        if (team.id == mySiteTeamID) {
            _myTeamID = teamID;
            _myTeamConferenceId = team.conferenceID;
        }
        _teams[team.id] = teamID++;
    }
}

std::optional<int> SiteIndex::rtfsToTeamId(const QString& siteTeamID) const {
    return lookUp(_teams, siteTeamID);
}

QString SiteIndex::getRtfsTeamId(int teamID) const {
    const auto entry = std::ranges::find_if(_teams, [&](const auto& team) { return team.second == teamID; });
    return entry == _teams.end() ? QString() : entry->first;
}

// If the user's conference is "2", then "2" and an empty ID give nothing, and "3" gives 3.
// `addPlayer` and `rtfsToPlayerId` both build their keys with this, so they agree on the pool.
std::optional<int> SiteIndex::foreignPool(const QString& conferenceID) const {
    const int pool = toInt(conferenceID);
    return conferenceID.isEmpty() || pool == toInt(_myTeamConferenceId) ? std::nullopt : std::optional(pool);
}

void SiteIndex::addPlayer(const QString& rtfsID, const QString& conferenceID, const QString& playerID) {
    // An ID that does not come out as a positive number is not stored.
    if (const int number = toInt(rtfsID); number > 0)
        _players[{foreignPool(conferenceID), number}] = playerID;
}

QString SiteIndex::rtfsToPlayerId(const QString& rtfsID, const QString& conferenceID) const {
    return lookUp(_players, {foreignPool(conferenceID), toInt(rtfsID)}).value_or(QString());
}

std::optional<int> SiteIndex::getRtfsPlayerId(const QString& playerID) const {
    for (const auto& [key, ownID] : _players) {
        // A foreign pool may hold the same player under another number, which must not be taken
        // for the user's.
        if (!key.first && ownID == playerID)
            return key.second;
    }
    return std::nullopt;
}

} // namespace tessellor::rtfs
