#pragma once

#include "sites/rtfs/answers.h"

#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tessellor::rtfs {

/// Translates between the site's IDs of one league's teams and players and ours.
///
/// In a conference league every conference has a pool of its own. The players of the user's pool have their plain IDs,
/// and each other pool holds copies.
class SiteIndex {
public:
    SiteIndex() = default;
    /// `mySiteTeamID` is the user's team.
    SiteIndex(const Standings& standings, const QString& mySiteTeamID);

    std::optional<int> rtfsToTeamId(const QString& siteTeamID) const;
    /// Empty for a team that the league does not have.
    QString getRtfsTeamId(int teamID) const;
    /// 0 if the standings do not list the user's team.
    int myTeamID() const { return _myTeamID; }

    /// Empty in a league without conferences.
    const std::vector<Conference>& conferences() const { return _conferences; }
    const QString& myTeamConferenceId() const { return _myTeamConferenceId; }
    /// The number of a conference other than the user's; nothing for his own, and for no conference.
    std::optional<int> foreignPool(const QString& conferenceID) const;

    void addPlayer(const QString& rtfsID, const QString& conferenceID, const QString& playerID);
    /// Empty for a player whom that conference's pool does not have.
    QString rtfsToPlayerId(const QString& rtfsID, const QString& conferenceID) const;
    /// Looks in the user's pool only.
    std::optional<int> getRtfsPlayerId(const QString& playerID) const;

private:
    /// The foreign pool, if any, and the site's ID.
    using PlayerKey = std::pair<std::optional<int>, int>;

    std::map<QString, int> _teams;
    int _myTeamID = 0;
    std::vector<Conference> _conferences;
    QString _myTeamConferenceId;
    std::map<PlayerKey, QString> _players;
};

} // namespace tessellor::rtfs
